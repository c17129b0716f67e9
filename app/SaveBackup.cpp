/*
 * Copies the key-value store out to a file and back in, returning an exit status and printing the
 * key count and digest on success. Export takes all it needs from the store, closes it, and only
 * then touches the target file. Import goes the other way round: the file is read, parsed and
 * checked in full before the store is opened, so a refused file never reaches the save. Both close
 * the store on the paths where they opened it.
 */
#include "app/SaveBackup.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveTransfer.h"
#include "game/core/SaveSchema.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/shoot/StagesData.h"

namespace {

// A save file of a few thousand keys is a few hundred kilobytes; anything far larger is not one.
constexpr std::streamoff kMaxFileBytes = 16 * 1024 * 1024;

// The catalogue limits of the assets folder; a catalogue that does not load leaves its limit
// unchecked (the game itself then reports it).
SaveSchema::Limits CatalogueLimits(const std::string& assetsDir) {
    // Each limit is a last valid index, hence the length minus one: 10 stages give lastStage 9.
    // The root is set first because both loads depend on it.
    SaveSchema::Limits limits;
    engine::Resources::SetRoot(assetsDir);
    try {
        limits.highestWeaponLevel =
            engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath)->GetItemsLength() - 1;
    } catch (const std::exception&) {
    }
    // A separate try, so that a failure in the first catalogue still lets this limit be filled in.
    try {
        limits.lastStage = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath)->GetDatasLength() - 1;
    } catch (const std::exception&) {
    }
    engine::DataAssets::Clear();
    return limits;
}

}  // namespace

int SaveBackup::Export(const std::filesystem::path& dataDir, const std::string& file, std::ostream& out,
                       std::ostream& err) {
    engine::KeyValueStore::Open(dataDir);
    const std::string text = engine::SaveTransfer::Export();
    const std::string digest = engine::KeyValueStore::Digest();
    const std::size_t count = engine::KeyValueStore::Entries().size();
    engine::KeyValueStore::Close();

    // Written beside the target and renamed over it, so a failed export leaves no half a file.
    const std::filesystem::path target(file);
    // The suffix goes after the whole name (save.json becomes save.json.partial), which keeps both
    // files in one folder and lets the rename replace the target without copying.
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream << text;
        // Flushing before the test brings out errors of buffered writes; a failed open ends in the
        // same branch. The enclosing block closes the stream before the rename.
        stream.flush();
        if (!stream) {
            err << "error: cannot write " << partial.string() << "\n";
            std::error_code ec;
            std::filesystem::remove(partial, ec);
            return 3;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        err << "error: cannot write " << file << " (" << ec.message() << ")\n";
        std::filesystem::remove(partial, ec);
        return 3;
    }
    out << "exported " << count << (count == 1 ? " key" : " keys") << " to " << file << "\n";
    out << "digest = " << digest << "\n";
    return 0;
}

int SaveBackup::Import(const std::filesystem::path& dataDir, const std::string& assetsDir, const std::string& file,
                       std::ostream& out, std::ostream& err) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, so it is tested for by
    // itself.
    if (!stream || std::filesystem::is_directory(file)) {
        err << "error: cannot read " << file << "\n";
        return 2;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (static_cast<std::streamoff>(text.str().size()) > kMaxFileBytes) {
        err << "error: refused " << file << ": larger than any save file\n";
        return 2;
    }
    const SaveSchema::Limits limits = CatalogueLimits(assetsDir);
    std::vector<engine::KeyValueStore::Entry> entries;
    try {
        entries = engine::SaveTransfer::Parse(
            text.str(), [&limits](const engine::KeyValueStore::Entry& e) { return SaveSchema::Check(e, limits); });
    } catch (const engine::SaveTransfer::Refused& refused) {
        err << "error: refused " << file << ": " << refused.what() << "; the save is unchanged\n";
        return 2;
    }

    engine::KeyValueStore::Open(dataDir);
    std::string problem;
    // ReplaceSave runs only on an open store. If the store did not open, problem is still empty
    // and the general message below is used.
    if (!engine::KeyValueStore::IsOpen() || !engine::KeyValueStore::ReplaceSave(entries, problem)) {
        engine::KeyValueStore::Close();
        err << "error: cannot import " << file << ": "
            << (problem.empty() ? "the save folder cannot be written" : problem) << "\n";
        return 3;
    }
    // Taken from the store after the replacement, not from the file, so it can be compared with
    // the digest an export printed.
    const std::string digest = engine::KeyValueStore::Digest();
    engine::KeyValueStore::Close();
    out << "imported " << entries.size() << (entries.size() == 1 ? " key" : " keys") << " from " << file
        << "; the old save is " << (dataDir / "save.db.before-import").string() << "\n";
    out << "digest = " << digest << "\n";
    return 0;
}
