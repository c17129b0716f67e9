#pragma once
// The fuzzers' entry functions, one per kind of outside input the game reads: automation
// scripts, templates and scene files, data catalogues, and saved values (an imported save
// file, the save's own file, and the values the store hands back). Each takes one input's
// bytes, runs it through the real code with the rules that input must keep (a malformed asset
// fails with an AssetError naming its file, a damaged stored value reads as its default,
// nothing crashes), and aborts with a message when one is broken, so that the fuzzer and the
// replay test both see the fault. The libFuzzer drivers and the replay test of the kept
// reproducers call the same functions.
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzTargets {
public:
    // An entry function: runs one input.
    using Entry = void (*)(const std::uint8_t* data, std::size_t size);

    // The entry function of a target by its name ("script", "scene", "catalogue", "store",
    // "savefile"), or null for an unknown name.
    static Entry Find(const std::string& name);

    // A script run headless on a fresh engine and save, from the splash on.
    static void Script(const std::uint8_t* data, std::size_t size);
    // A template instantiated (and woken, one frame run), then the same file built as a scene.
    static void Scene(const std::uint8_t* data, std::size_t size);
    // A file read as every data catalogue of the game, each that loads then asked for its rows.
    static void Catalogue(const std::uint8_t* data, std::size_t size);
    // A save file checked for import and, when accepted, written back and read again; its
    // entries, checked or not, then read through every getter of the player's data.
    static void Store(const std::uint8_t* data, std::size_t size);
    // A save file's bytes opened as the player's save (checked, salvaged and rebuilt when
    // damaged), opened once more as at the next start, and read through every getter.
    static void SaveFile(const std::uint8_t* data, std::size_t size);

    // The most frames one script input may run (10 s of game time: the splash, a scene load
    // and some play); the lines from the one that would go past it are left out.
    static constexpr long kScriptFrameBudget = 300;
};
