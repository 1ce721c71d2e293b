#pragma once

namespace engine {

// Where a save operation reads or writes.
enum class SaveLocation {
    Device,       // files on disk; they change only through SaveStore::Store and SaveStore::Delete
    Cache,        // the in-memory copy of a device file, which the game edits freely
    Preferences,  // the single preference file, written to disk at every write
};

struct SaveSettings {
    SaveLocation location = SaveLocation::Device;

    static constexpr SaveSettings Device() { return {SaveLocation::Device}; }
    static constexpr SaveSettings Cache() { return {SaveLocation::Cache}; }
    static constexpr SaveSettings Preferences() { return {SaveLocation::Preferences}; }
};

}  // namespace engine
