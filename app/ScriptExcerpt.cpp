/*
 * Shortens script words for error messages; Quoted's two quotes come on top of kMaxBytes.
 */
#include "app/ScriptExcerpt.h"

#include "engine/core/TextExcerpt.h"

std::string ScriptExcerpt::Of(const std::string& word) {
    return engine::TextExcerpt::Of(word, kMaxBytes);
}

std::string ScriptExcerpt::Quoted(const std::string& word) {
    return "'" + Of(word) + "'";
}
