#include "engine/resources/AssetError.h"

namespace engine {

namespace {
std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = file;
    if (!field.empty()) {
        text += ": field '" + field + "'";
    }
    return text + ": " + problem;
}
}  // namespace

AssetError::AssetError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, field, problem)), file_(std::move(file)), field_(std::move(field)) {}

}  // namespace engine
