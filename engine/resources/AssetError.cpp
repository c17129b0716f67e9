#include "engine/resources/AssetError.h"

#include <nlohmann/json.hpp>

#include "engine/core/TextExcerpt.h"

namespace engine {

namespace {
// Bounds for the parts of a message: a field path is built from the file's keys, and a problem
// may quote other text of the file or a nested error.
constexpr std::size_t kFieldLength = 160;
constexpr std::size_t kProblemLength = 480;

std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = AssetError::Quote(file, kFieldLength);
    if (!field.empty()) {
        text += ": field '" + field + "'";
    }
    return text + ": " + AssetError::Quote(problem, kProblemLength);
}
}  // namespace

AssetError::AssetError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, Quote(field, kFieldLength), problem)),
      file_(std::move(file)),
      field_(Quote(field, kFieldLength)) {}

std::string AssetError::Quote(const std::string& text, std::size_t limit) {
    return TextExcerpt::Of(text, limit);
}

std::string AssetError::Quote(const nlohmann::json& value, std::size_t limit) {
    return Quote(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), limit);
}

}  // namespace engine
