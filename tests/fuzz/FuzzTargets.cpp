#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/ScriptHeader.h"
#include "support/EngineState.h"
#include "app/ScriptRunner.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Material.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveTransfer.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/achieve/AchieveDatas.h"
#include "game/core/DataManager.h"
#include "game/core/IniteScene.h"
#include "game/core/SaveSchema.h"
#include "game/core/UnitDatas.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/shoot/StagesData.h"
#include "game/shoot/targets/actions/TargetActionAsset.h"

namespace {

namespace fs = std::filesystem;

// The resource path every loader target reads its input from.
constexpr const char* kInputPath = "Fuzz/Input";
// A fixed seed, clock and screen: an input replays the same run.
constexpr std::uint32_t kSeed = 3;
constexpr double kClock = 1798000000.0;
constexpr int kFps = 30;
// The longest error line a script may be answered with: values are quoted only in part.
constexpr std::size_t kMaxScriptErrorLine = 400;
// The longest AssetError message (file, field path and problem are each cut short).
constexpr std::size_t kMaxAssetMessage = 1024;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        Fault("cannot write " + file.string());
    }
}

// This process's scratch folder (under $SCOPEFORGE_FUZZ_SCRATCH, else the temporary folder),
// removed at exit.
const fs::path& Scratch() {
    static const fs::path path = [] {
        const char* base = std::getenv("SCOPEFORGE_FUZZ_SCRATCH");
        const fs::path parent = base != nullptr && *base != '\0' ? fs::path(base) : fs::temp_directory_path();
        fs::create_directories(parent);
        std::string pattern = (parent / "scopeforge-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            Fault("cannot make a scratch folder under " + parent.string());
        }
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Scratch(), ec);
        });
        return fs::path(pattern);
    }();
    return path;
}

// An assets folder that is the game's own plus the folder Fuzz/ for the input: every entry of
// the real folder is linked in, so that an input may name real templates, clips and materials.
const fs::path& AssetsWithInput() {
    static const fs::path root = [] {
        const fs::path dir = Scratch() / "assets";
        fs::create_directories(dir / "Fuzz");
        for (const auto& entry : fs::directory_iterator(SCOPEFORGE_ASSETS_DIR)) {
            if (entry.path().filename() != "Fuzz") {
                fs::create_symlink(entry.path(), dir / entry.path().filename());
            }
        }
        return dir;
    }();
    return root;
}

// Writes the input as the file of kInputPath and forgets every parsed file and loaded asset.
void PutInput(const std::string& text) {
    WriteFile(AssetsWithInput() / (std::string(kInputPath) + ".json"), text);
    engine::Resources::ClearCache();
    engine::DataAssets::Clear();
    engine::Material::ClearCache();
}

// An AssetError must name a file and stay one bounded line.
void CheckAssetError(const engine::AssetError& e) {
    const std::string message = e.what();
    if (e.File().empty()) {
        Fault("an AssetError names no file: " + message.substr(0, 200));
    }
    if (message.size() > kMaxAssetMessage) {
        Fault("an AssetError message of " + std::to_string(message.size()) + " bytes: " + message.substr(0, 200));
    }
    for (const char c : message) {
        if (static_cast<unsigned char>(c) < 0x20) {
            Fault("an AssetError message with a control character: " + message.substr(0, 200));
        }
    }
}

// Runs a load that may fail only with an AssetError.
void ExpectAssetErrorOnly(const char* what, const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::AssetError& e) {
        CheckAssetError(e);
    } catch (const std::exception& e) {
        Fault(std::string(what) + " threw something other than an AssetError: " + e.what());
    }
}

// Puts the engine's per-run state back as at start: objects, routines, tweens, time, input,
// pointer, scene loads, and the game's own run state.
void ResetRunState() {
    ResetEngineState();
    engine::Application::ClearQuit();
    DataManager::ResetRunState();
    DataManager::canGetOffLine = true;
    IniteScene::handOverHook = nullptr;
    engine::Log::TakeCollected();
}

// True while the scene target's engine is up (the script target starts and stops its own).
bool sceneEngineUp = false;

engine::EngineConfig Config(const fs::path& assets, const fs::path& data) {
    engine::EngineConfig config;
    config.assetsDir = assets;
    config.dataDir = data;
    config.seed = kSeed;
    config.clock = kClock;
    config.headless = true;
    return config;
}

// --- scripts ---------------------------------------------------------------------------------

constexpr const char* kBlank = " \t\r\v\f";

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t pos = line.find_first_not_of(kBlank);
    while (pos != std::string::npos) {
        const std::size_t end = line.find_first_of(kBlank, pos);
        words.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : line.find_first_not_of(kBlank, end);
    }
    return words;
}

// Frames for a number of seconds as the runner counts them; 0 for what the runner refuses.
long FramesFor(const std::string& text) {
    double seconds = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > 1e6) {
        return 0;
    }
    return static_cast<long>(std::ceil(seconds * kFps - 1e-9));
}

// The frames a script line runs (at most; a line the runner refuses runs none).
long FramesOf(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') {
        return 0;
    }
    const std::string& cmd = words[0];
    if (cmd == "frame" && (words.size() == 2 || words.size() == 3)) {
        long n = 1;
        if (words.size() == 3) {
            const auto [end, ec] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), n);
            if (ec != std::errc() || end != words[2].data() + words[2].size() || n < 1) {
                return 0;
            }
        }
        return n;
    }
    if (cmd == "frames" && words.size() == 2) {
        long n = 0;
        const auto [end, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), n);
        return ec == std::errc() && end == words[1].data() + words[1].size() && n > 0 ? n : 0;
    }
    if ((cmd == "wait" || cmd == "hold") && words.size() >= 2) {
        // "hold until aim TARGET SECONDS" runs up to its seconds and one frame more.
        return words.size() == 5 && words[1] == "until" ? FramesFor(words[4]) + 1 : FramesFor(words[1]);
    }
    if (cmd == "drag") {
        return 12;
    }
    if (cmd == "tap") {
        return 2;
    }
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "load") {
        return 1;
    }
    return 0;
}

// The script cut before the first line that would take the run past the frame budget: a
// legitimate `wait 1000000` would otherwise run 30 million frames. (The harness leaves such
// lines out rather than changing what the script language allows.)
std::string WithinFrameBudget(const std::string& script) {
    std::istringstream in(script);
    std::string line;
    std::string kept;
    long frames = 0;
    while (std::getline(in, line)) {
        const long cost = FramesOf(line);
        if (frames + cost > FuzzTargets::kScriptFrameBudget) {
            break;
        }
        frames += cost;
        kept += line;
        kept += '\n';
    }
    return kept;
}

// The last line of a text (without its newline).
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const auto newline = trimmed.rfind('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

// Every getter of the player's data over whatever the store holds: each must read a damaged
// value as its default (money finite and not negative), and sums saturate instead of wrapping.
void ReadThePlayersData(const SaveSchema::Limits& limits) {
    const double coins = DataManager::Coins();
    const double allCoins = DataManager::AllCoins();
    if (!std::isfinite(coins) || coins < 0.0 || !std::isfinite(allCoins) || allCoins < 0.0) {
        Fault("stored money reads as " + std::to_string(coins) + " / " + std::to_string(allCoins));
    }
    // Counts never read negative, nor the best weapon outside the catalogue.
    const auto count = [](const char* what, int value) {
        if (value < 0) {
            Fault(std::string(what) + " reads as " + std::to_string(value));
        }
    };
    count("Diamond", DataManager::Diamond());
    const int best = DataManager::CurrentMaxItemLevel();
    if (best < 1 || (limits.highestWeaponLevel && best > *limits.highestWeaponLevel)) {
        Fault("CurrentMaxItemLevel reads as " + std::to_string(best));
    }
    for (int cell = -1; cell <= 12; ++cell) {
        DataManager::GetGridItemLevel(cell);
    }
    DataManager::EquipGridIndex();
    for (int level = -1; level <= (limits.highestWeaponLevel ? *limits.highestWeaponLevel + 1 : 40); ++level) {
        count("a ShopItem count", DataManager::GetShopItemBuyCount(level));
        count("a WeaponCount", DataManager::GetWeaponCount(level));
    }
    count("FreeWeaponCount", DataManager::FreeWeaponCount());
    if (!std::isfinite(DataManager::AutoMergeTime()) || !std::isfinite(DataManager::EarnMultiTime())) {
        Fault("a boost time reads as a non-finite number");
    }
    DataManager::PerSecondEarnMulti();
    DataManager::GameTime();
    DataManager::LoadGameDate();
    count("LoadGameCount", DataManager::LoadGameCount());
    DataManager::MergeTutorComplete();
    DataManager::StageLevel();
    DataManager::CurrentStageLevel();
    DataManager::StageComplete();
    for (int stage = -1; stage <= (limits.lastStage ? *limits.lastStage + 1 : 10); ++stage) {
        DataManager::GetStageGotTips(stage);
        DataManager::GetStageGotCoins(stage);
    }
    count("BulletToHead", DataManager::BulletToHead());
    count("VideoAds", DataManager::VideoAds());
    DataManager::AchieveLoadGameIndex();
    DataManager::AchieveStageCompleteIndex();
    DataManager::AchieveBulletToHeadIndex();
    DataManager::AchieveAllCoinsIndex();
    DataManager::AchieveWeaponCountIndex();
    count("the daily packages", DataManager::DailyPackageCount());
    DataManager::DailyDiamonCount();
    DataManager::SoundOn();
    DataManager::MusicOn();
    DataManager::VibrationOn();
    // The quality is one of the three levels, so the render size never exceeds the screen's.
    const QuilityLevel quality = DataManager::_QuilityLevel();
    if (quality != QuilityLevel::Fast && quality != QuilityLevel::Good && quality != QuilityLevel::Best) {
        Fault("QuilityLevel reads as " + std::to_string(static_cast<int>(quality)));
    }
    DataManager::IniteScreenWidth();
    DataManager::IniteScreenHeight();
    DataManager::ScreenWidth();
    DataManager::ScreenHeight();
    // Adding to what was read saturates instead of wrapping.
    DataManager::ChangeCoins(1e300);
    DataManager::ChangeCoins(-1e300);
    DataManager::AddWeaponCount(1, 1 << 30);
    DataManager::AddShopItemBuyCount(1);
}

// The catalogue limits of the game's own assets, as an import checks them.
const SaveSchema::Limits& GameLimits() {
    static const SaveSchema::Limits limits = [] {
        const fs::path previous = engine::Resources::Root();
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        SaveSchema::Limits found;
        found.highestWeaponLevel =
            engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath)->GetItemsLength() - 1;
        found.lastStage = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath)->GetDatasLength() - 1;
        engine::DataAssets::Clear();
        engine::Resources::SetRoot(previous);
        return found;
    }();
    return limits;
}

}  // namespace

FuzzTargets::Entry FuzzTargets::Find(const std::string& name) {
    if (name == "script") {
        return &Script;
    }
    if (name == "scene") {
        return &Scene;
    }
    if (name == "catalogue") {
        return &Catalogue;
    }
    if (name == "store") {
        return &Store;
    }
    if (name == "savefile") {
        return &SaveFile;
    }
    return nullptr;
}

void FuzzTargets::Script(const std::uint8_t* data, std::size_t size) {
    if (sceneEngineUp) {
        engine::Engine::Stop();
        ResetRunState();
        sceneEngineUp = false;
    }
    const fs::path dataDir = Scratch() / "script-data";
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    engine::Resources::SetGeneratedRoot(SCOPEFORGE_GENERATED_DIR);
    std::istringstream script(WithinFrameBudget(Text(data, size)));
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    std::string failure;
    // The header as the binary reads it: its seed, clock and save set up the run.
    std::string head;
    const auto header = ScriptHeader::Read(script, head, failure);
    if (!header) {
        if (failure.size() > kMaxScriptErrorLine) {
            Fault("a script header error line of " + std::to_string(failure.size()) + " bytes");
        }
        return;
    }
    engine::EngineConfig config = Config(SCOPEFORGE_ASSETS_DIR, dataDir);
    config.seed = header->seed.value_or(config.seed);
    config.clock = header->clock ? header->clock : config.clock;
    try {
        engine::Engine::Start(config);
        if (!engine::KeyValueStore::IsOpen()) {
            Fault("the scratch save at " + dataDir.string() + " did not open");
        }
        header->ApplySave();
        engine::SceneManager::LoadNow(0);
        ScriptRunner runner(out, err, kFps, true);
        std::istringstream headLines(head);
        status = runner.Run(headLines, script);
    } catch (const std::exception& e) {
        // As the binary does: the game itself failed (exit 3).
        failure = e.what();
        status = 3;
    }
    try {
        engine::Engine::Stop();
    } catch (const std::exception& e) {
        Fault(std::string("stopping the engine after a script threw: ") + e.what());
    }
    ResetRunState();
    if (status == 3) {
        Fault("a script made the game fail (exit 3): " + failure.substr(0, 300));
    }
    if (status < 0 || status > 2) {
        Fault("a script ended with status " + std::to_string(status));
    }
    if (status == 2 && LastLine(err.str()).size() > kMaxScriptErrorLine) {
        Fault("a script error line of " + std::to_string(LastLine(err.str()).size()) + " bytes");
    }
}

void FuzzTargets::Scene(const std::uint8_t* data, std::size_t size) {
    if (!sceneEngineUp) {
        engine::Resources::SetGeneratedRoot(SCOPEFORGE_GENERATED_DIR);
        engine::Engine::Start(Config(AssetsWithInput(), Scratch() / "scene-data"));
        sceneEngineUp = true;
    }
    PutInput(Text(data, size));
    const double frame = 1.0 / kFps;
    ExpectAssetErrorOnly("a template", [frame] {
        engine::Prefab::Instantiate(kInputPath);
        engine::FrameLoop::RunFrame(frame);
    });
    ResetRunState();
    ExpectAssetErrorOnly("a scene file", [frame] {
        engine::Prefab::BuildScene(kInputPath);
        engine::FrameLoop::RunFrame(frame);
    });
    ResetRunState();
    engine::KeyValueStore::DeleteAll();
}

void FuzzTargets::Catalogue(const std::uint8_t* data, std::size_t size) {
    engine::Resources::SetRoot(AssetsWithInput());
    engine::Resources::SetGeneratedRoot(SCOPEFORGE_GENERATED_DIR);
    PutInput(Text(data, size));
    engine::KeyValueStore::DeleteAll();
    using engine::DataAssets;

    ExpectAssetErrorOnly("the stage catalogue", [] {
        const auto stages = DataAssets::Load<StagesData>(kInputPath);
        const int length = stages->GetDatasLength();
        for (int stage = -1; stage <= length; ++stage) {
            stages->GetStageData(stage);
        }
        // Saved stage numbers in and out of the catalogue are mended against it.
        for (const auto& [highest, current] : {std::pair{1, 1}, {1000000, -3}, {length + 1, length}}) {
            DataManager::SetStageLevel(highest);
            DataManager::SetCurrentStageLevel(current);
            stages->GetCurrentStage();
            stages->GetCurrentStageObject();
            stages->HasCurrentStageObject();
        }
    });
    ExpectAssetErrorOnly("the weapon catalogue", [] {
        const auto items = DataAssets::Load<ItemNodeDatas>(kInputPath);
        for (int level = -1; level <= items->GetItemsLength(); ++level) {
            items->GetItemPrice(level);
            items->GetItemBasePrice(level);
            items->GetItemPerEarn(level);
            items->GetItemDiamondPrice(level);
            items->GetFirstDiamond(level);
            items->GetItemNodeData(level);
            items->GetItemName(level);
        }
    });
    ExpectAssetErrorOnly("the achievement catalogue", [] {
        const auto achievements = DataAssets::Load<AchieveDatas>(kInputPath);
        for (int type = 0; type <= static_cast<int>(AchieveType::End); ++type) {
            achievements->GetData(static_cast<AchieveType>(type));
        }
    });
    ExpectAssetErrorOnly("the unit table", [] { UnitDatas::Load(kInputPath); });
    ExpectAssetErrorOnly("an animation clip", [] {
        const auto clip = DataAssets::Load<engine::AnimationClip>(kInputPath);
        for (const float time : {0.0f, 0.25f, clip->Length(), clip->Length() * 7.5f, -1.0f, 1e30f}) {
            const float local = clip->LocalTime(time);
            for (std::size_t track = 0; track < clip->Tracks().size(); ++track) {
                engine::JointPose pose;
                clip->Sample(track, local, pose);
            }
        }
    });
    ExpectAssetErrorOnly("an animator controller", [] {
        const auto controller = DataAssets::Load<engine::AnimatorController>(kInputPath);
        for (const auto& state : controller->States()) {
            controller->FindState(state.name);
        }
        controller->FindParameter("Speed");
    });
    ExpectAssetErrorOnly("a target action", [] { DataAssets::Load<TargetActionAsset>(kInputPath); });
    ExpectAssetErrorOnly("a material", [] { engine::Material::Load(kInputPath); });
    engine::KeyValueStore::DeleteAll();
}

void FuzzTargets::Store(const std::uint8_t* data, std::size_t size) {
    // The game's own catalogues, which the getters check stored levels against.
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    const SaveSchema::Limits& limits = GameLimits();
    const std::string text = Text(data, size);
    const auto checked = [&limits](const engine::KeyValueStore::Entry& e) { return SaveSchema::Check(e, limits); };

    // 1. The import's check: refused with a bounded one-line reason, or accepted as entries
    //    that are sorted, distinct and each one the game could have stored.
    std::vector<engine::KeyValueStore::Entry> accepted;
    bool refused = false;
    try {
        accepted = engine::SaveTransfer::Parse(text, checked);
    } catch (const engine::SaveTransfer::Refused& e) {
        refused = true;
        const std::string reason = e.what();
        if (reason.size() > kMaxScriptErrorLine || reason.find('\n') != std::string::npos) {
            Fault("an import refusal of " + std::to_string(reason.size()) + " bytes or lines: " + reason.substr(0, 200));
        }
    }
    if (!refused) {
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            if (i > 0 && !(accepted[i - 1].key < accepted[i].key)) {
                Fault("imported entries out of order or repeated at key " + accepted[i].key.substr(0, 80));
            }
            if (const auto problem = SaveSchema::Check(accepted[i], limits)) {
                Fault("an accepted entry fails the check: " + *problem);
            }
        }
        // Written to the store and exported again, the save reads back the same.
        engine::KeyValueStore::DeleteAll();
        for (const auto& entry : accepted) {
            std::visit(
                [&entry](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>) {
                        engine::KeyValueStore::SetInt(entry.key, value);
                    } else if constexpr (std::is_same_v<T, float>) {
                        engine::KeyValueStore::SetFloat(entry.key, value);
                    } else {
                        engine::KeyValueStore::SetString(entry.key, value);
                    }
                },
                entry.value);
        }
        const std::string digest = engine::KeyValueStore::Digest();
        std::vector<engine::KeyValueStore::Entry> again;
        try {
            again = engine::SaveTransfer::Parse(engine::SaveTransfer::Export(), checked);
        } catch (const engine::SaveTransfer::Refused& e) {
            Fault(std::string("an exported save is refused on import: ") + e.what());
        }
        if (engine::KeyValueStore::DigestOf(again) != digest) {
            Fault("an imported save does not survive export and import unchanged");
        }
    }

    // 2. Whatever the file's entries hold, checked or not, every getter of the player's data
    //    reads them without fault (a damaged value reads as its default).
    std::vector<engine::KeyValueStore::Entry> raw;
    try {
        raw = engine::SaveTransfer::Parse(text, nullptr);
    } catch (const engine::SaveTransfer::Refused&) {
        engine::KeyValueStore::DeleteAll();
        return;
    }
    engine::KeyValueStore::DeleteAll();
    DataManager::ResetRunState();
    for (const auto& entry : raw) {
        engine::KeyValueStore::Set(entry);
    }
    ReadThePlayersData(limits);
    engine::KeyValueStore::DeleteAll();
    DataManager::ResetRunState();
    engine::Log::TakeCollected();
}

void FuzzTargets::SaveFile(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = Scratch() / "savefile-data";
    std::error_code ec;
    fs::remove_all(dir, ec);
    WriteFile(dir / "save.db", Text(data, size));
    engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
    DataManager::ResetRunState();

    // Opening never throws: a file that fails its check is moved aside and rebuilt from what
    // still reads.
    engine::KeyValueStore::Open(dir);
    engine::KeyValueStore::TakeNotice();
    const bool saved = engine::KeyValueStore::IsOpen();
    const std::string digest = engine::KeyValueStore::Digest();
    engine::KeyValueStore::Close();
    if (saved) {
        // What the first start kept is a sound save: the next start reads the same, untold.
        engine::KeyValueStore::Open(dir);
        const auto notice = engine::KeyValueStore::TakeNotice();
        if (notice && notice->rebuilt) {
            Fault("a save rebuilt at one start fails its check at the next");
        }
        if (engine::KeyValueStore::Digest() != digest) {
            Fault("a save reads differently at the next start");
        }
    }
    ReadThePlayersData(GameLimits());
    engine::KeyValueStore::Close();
    engine::KeyValueStore::DeleteAll();
    DataManager::ResetRunState();
    engine::Log::TakeCollected();
}
