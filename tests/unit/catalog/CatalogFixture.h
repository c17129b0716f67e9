#pragma once
// A clean, in-memory store for each catalogue test.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/AssetError.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DataManager.h"

namespace catalogtest {

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
    }
};

// The field an asset error names, or "(no error)" when parse succeeds.
template <typename Parse>
std::string FailingField(Parse&& parse) {
    try {
        parse();
    } catch (const engine::AssetError& e) {
        return e.Field();
    }
    return "(no error)";
}

}  // namespace catalogtest
