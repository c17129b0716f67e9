/*
 * Gathers the sprite families into one ordered list, then draws the entries and writes them to
 * disk. Game() lets each family append its sizes and painters; nothing is drawn until Generate()
 * runs. There, threads claim entries from a shared counter, render them onto separate canvases and
 * save them, while a mutex guards the list of failures. The index is written after the threads
 * have joined. Painters run on several threads at once, so they must not change shared state.
 */
#include "art/SpriteSet.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "art/BackgroundArt.h"
#include "art/EffectArt.h"
#include "art/IconArt.h"
#include "art/LogoArt.h"
#include "art/PlotArt.h"
#include "art/ScopeArt.h"
#include "art/UiArt.h"
#include "art/WeaponArt.h"
#include "art/WorldArt.h"

namespace art {
namespace {

constexpr std::string_view kHead = "Sprites/";

// Writes to a temporary name in the target folder and renames it, so a reader of the final name
// never meets a half-written file. The process and thread ids in the name keep parallel writers
// apart. The inner block closes the stream, flushing it, before the rename.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto temp = file.string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

SpriteSet SpriteSet::Game() {
    SpriteSet set;
    LogoArt::AddTo(set);
    WeaponArt::AddTo(set);
    IconArt::AddTo(set);
    UiArt::AddTo(set);
    BackgroundArt::AddTo(set);
    PlotArt::AddTo(set);
    ScopeArt::AddTo(set);
    EffectArt::AddTo(set);
    WorldArt::AddTo(set);
    return set;
}

void SpriteSet::Add(std::string path, int width, int height, Painter paint) {
    entries_.push_back({std::move(path), width, height, std::nullopt, std::move(paint)});
}

void SpriteSet::AddSliced(std::string path, int width, int height, Border border, Painter paint) {
    entries_.push_back({std::move(path), width, height, border, std::move(paint)});
}

// With duplicate paths the first one added wins. The pointer looks into the entry vector, so a
// later Add can leave it dangling; the same goes for WithPrefix.
const SpriteSet::Entry* SpriteSet::Find(std::string_view path) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    return it == entries_.end() ? nullptr : &*it;
}

std::vector<const SpriteSet::Entry*> SpriteSet::WithPrefix(std::string_view prefix) const {
    std::vector<const Entry*> out;
    for (const auto& e : entries_) {
        if (e.path.starts_with(prefix)) {
            out.push_back(&e);
        }
    }
    return out;
}

Canvas SpriteSet::Render(const Entry& entry) {
    Canvas canvas(entry.width, entry.height);
    if (entry.paint) {
        entry.paint(canvas);
    }
    return canvas;
}

// "Sprites/UI/Panel" with ".png" becomes folder/UI/Panel.png; a path without the head is kept
// whole.
std::filesystem::path SpriteSet::FileOf(const std::filesystem::path& folder, const Entry& entry,
                                        std::string_view extension) {
    std::string_view relative = entry.path;
    if (relative.starts_with(kHead)) {
        relative.remove_prefix(kHead.size());
    }
    return folder / (std::string(relative) + std::string(extension));
}

nlohmann::json SpriteSet::Index() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries_) {
        nlohmann::json item{{"path", e.path}, {"width", e.width}, {"height", e.height}};
        if (e.border) {
            item["border"] = *e.border;
        }
        list.push_back(std::move(item));
    }
    return {{"sprites", std::move(list)}};
}

std::vector<std::string> SpriteSet::Generate(const std::filesystem::path& folder, unsigned threads,
                                             std::string_view only) const {
    // Largest pictures first, so the workers finish together.
    std::vector<const Entry*> work = WithPrefix(only);
    std::stable_sort(work.begin(), work.end(), [](const Entry* a, const Entry* b) {
        // Widening before the multiplication keeps the area from being computed in int.
        return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
    });
    std::atomic<std::size_t> next{0};
    std::mutex failedMutex;
    std::vector<std::string> failed;
    const auto worker = [&] {
        // The atomic increment hands out each index once, so no entry is drawn twice.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            const Entry& e = *work[i];
            bool ok = Render(e).SavePng(FileOf(folder, e, ".png"));
            // The border file follows only a saved PNG, and either failure reports the path once.
            if (ok && e.border) {
                const nlohmann::json meta{{"border", *e.border}};
                ok = WriteText(FileOf(folder, e, ".meta.json"), meta.dump() + "\n");
            }
            if (!ok) {
                const std::lock_guard lock(failedMutex);
                failed.push_back(e.path);
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 gives three extra threads, 0 or 1 none.
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& t : pool) {
        t.join();
    }
    // The index lists the whole set even when `only` narrowed the drawing.
    if (!WriteText(folder / "index.json", Index().dump(2) + "\n")) {
        failed.push_back((folder / "index.json").string());
    }
    // Failures arrive in thread order; sorting makes the result repeatable.
    std::sort(failed.begin(), failed.end());
    return failed;
}

}  // namespace art
