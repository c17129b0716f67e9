/*
 * Picks a data folder by reading where the running binary lies, working out the installed folder
 * from that, and falling back to a folder fixed at compile time. Both defaults take the same path
 * and differ only in that fallback.
 */
#include "app/AssetsLocation.h"

#include <system_error>

#ifndef SCOPEFORGE_ASSETS_DIR
#define SCOPEFORGE_ASSETS_DIR "assets"
#endif
#ifndef SCOPEFORGE_GENERATED_DIR
#define SCOPEFORGE_GENERATED_DIR ""
#endif

namespace {
std::filesystem::path ChooseForThisProcess(const std::filesystem::path& buildTree) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) {
        return buildTree;
    }
    return AssetsLocation::Choose(self, buildTree);
}
}  // namespace

std::filesystem::path AssetsLocation::Default() { return ChooseForThisProcess(SCOPEFORGE_ASSETS_DIR); }

std::filesystem::path AssetsLocation::DefaultGenerated() { return ChooseForThisProcess(SCOPEFORGE_GENERATED_DIR); }

std::filesystem::path AssetsLocation::Choose(const std::filesystem::path& executable,
                                             const std::filesystem::path& buildTree) {
    const std::filesystem::path installed = Installed(executable);
    std::error_code error;
    // The error_code overload makes a folder that cannot be examined count as absent instead of
    // throwing.
    if (!installed.empty() && std::filesystem::is_directory(installed, error)) {
        return installed;
    }
    return buildTree;
}

std::filesystem::path AssetsLocation::Installed(const std::filesystem::path& executable) {
    if (!executable.has_parent_path()) {
        return {};
    }
    // Works on the text alone, without touching the disk: /opt/sf/bin/game gives
    // /opt/sf/share/scopeforge/assets.
    return (executable.parent_path() / ".." / "share" / "scopeforge" / "assets").lexically_normal();
}
