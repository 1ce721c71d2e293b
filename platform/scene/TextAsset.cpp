/*
 * Turns a name into a shared, read-only text from the "text" folder of the assets, so "credits"
 * means text/credits.tsv. The field reader goes through Find, which checks the name and the file
 * before reading and hands the contents to FromText. File lookups need a current engine, because
 * its config gives the folder; FromText does not.
 */
#include "platform/scene/TextAsset.h"

#include <optional>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {
std::optional<std::filesystem::path> FileOf(const std::string& name) {
    return AssetFile(Engine::Current().config().assetFolder / "text", name, ".tsv");
}

std::string ShownFile(const std::string& name) {
    const auto file = FileOf(name);
    return file ? file->string() : "not a plain name";
}
}  // namespace

std::shared_ptr<const TextAsset> TextAsset::Find(const std::string& name) {
    const auto file = FileOf(name);
    // The name is tested first, since without a plain one there is no path to dereference.
    if (!file || !IsRegularFile(*file)) {
        Log::Warning("No text asset \"" + ShownText(name) + "\" (" + ShownFile(name) + ")");
        return nullptr;
    }
    Checked<std::string> text = ReadOutsideFile(*file);
    if (!text.value) {
        Log::Warning("Text asset \"" + name + "\" could not be read (" + file->string() + "): " + text.problem);
        return nullptr;
    }
    return FromText(name, std::move(*text.value));
}

std::shared_ptr<const TextAsset> TextAsset::FromText(std::string name, std::string text) {
    return std::make_shared<TextAsset>(TextAsset{std::move(name), std::move(text)});
}

void FieldReader<TextAssetPtr>::Read(TextAssetPtr& out, const nlohmann::json& v, LoadContext&) {
    // Cleared before anything can throw, so a failed read leaves no earlier asset in the field.
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a text asset name, found ") + JsonTypeName(v));
    const std::string name = v.get<std::string>();
    out = TextAsset::Find(name);
    if (!out) throw LoadError("no text asset \"" + ShownText(name) + "\" (" + ShownFile(name) + ")");
}

}  // namespace engine
