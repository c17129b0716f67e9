#pragma once
// Where the game's authored data lives when the command line names no --assets folder. A built
// binary reads the repository's assets/ (a designer edits them in place); an installed one
// reads the copy installed beside it, ../share/scopeforge/assets from its bin/ folder, so the
// package runs from wherever it was unpacked. The sprites and sounds drawn by the build live in
// the build folder's generated/ (installed together with the authored data), looked in second.
#include <filesystem>

class AssetsLocation {
public:
    // The default assets folder of this process (its own location read from /proc/self/exe).
    static std::filesystem::path Default();
    // The default generated folder of this process: the installed assets folder when there is
    // one (it holds the generated files too), else the build folder's.
    static std::filesystem::path DefaultGenerated();
    // The default for a binary at `executable` that was built beside `buildTree`: the installed
    // folder when it exists, else the build tree's (even when missing, so an error names it).
    static std::filesystem::path Choose(const std::filesystem::path& executable,
                                        const std::filesystem::path& buildTree);
    // The installed assets folder of a binary at `executable`.
    static std::filesystem::path Installed(const std::filesystem::path& executable);
};
