#pragma once
// The save as a portable JSON file, for backups a player keeps and moves between devices:
// every stored key with its kind and value. Reading such a file checks all of it before
// anything is used: its shape, each key once, each value of the kind it names, and whatever
// the caller's check asks of a key (the game knows which keys exist and their ranges). The
// first fault refuses the whole file and names the key.
//
//   {"entries": [{"key": "Coin", "kind": "string", "value": "150"},
//                {"key": "Diamond", "kind": "int", "value": 20}, ...]}
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

class SaveTransfer {
public:
    // Why an entry may not be imported, or nothing when it may.
    using Check = std::function<std::optional<std::string>(const KeyValueStore::Entry&)>;

    // A file that cannot be imported; the message names the key at fault where there is one.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Every stored entry, sorted by key, as JSON text (floats written so they read back to the
    // same bits; a non-finite float, which the game never writes, as null).
    static std::string Export();
    // The entries of an exported file, sorted by key; throws Refused at the first fault.
    static std::vector<KeyValueStore::Entry> Parse(const std::string& text, const Check& check);
};

}  // namespace engine
