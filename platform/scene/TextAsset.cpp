/*
 * Turns a text asset's name into its text, read from the asset folder. A scene field goes through
 * the reader to Find, which builds the path, reads all the bytes and hands them to FromText to be
 * wrapped as a shared constant object. Nothing is cached here, so two finds of one name read the
 * disk twice and give separate objects.
 */
#include "platform/scene/TextAsset.h"

#include <fstream>
#include <iterator>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace engine {
namespace {
std::filesystem::path FileOf(const std::string& name) {
    return Engine::Current().config().assetFolder / "text" / (name + ".tsv");
}
}  // namespace

std::shared_ptr<const TextAsset> TextAsset::Find(const std::string& name) {
    const std::filesystem::path file = FileOf(name);
    std::ifstream in(file, std::ios::binary);
    // A directory can open as a stream on some platforms, so the stream's state alone does not
    // prove there is a file to read.
    if (!in || !std::filesystem::is_regular_file(file)) {
        Log::Warning("No text asset \"" + name + "\" (" + file.string() + ")");
        return nullptr;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Log::Warning("Text asset \"" + name + "\" could not be read (" + file.string() + ")");
        return nullptr;
    }
    return FromText(name, std::move(text));
}

std::shared_ptr<const TextAsset> TextAsset::FromText(std::string name, std::string text) {
    return std::make_shared<TextAsset>(TextAsset{std::move(name), std::move(text)});
}

void FieldReader<TextAssetPtr>::Read(TextAssetPtr& out, const nlohmann::json& v, LoadContext&) {
    // Cleared first, so a null or a thrown error leaves the field empty instead of holding its
    // earlier asset.
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a text asset name, found ") + JsonTypeName(v));
    const std::string name = v.get<std::string>();
    out = TextAsset::Find(name);
    if (!out) throw LoadError("no text asset \"" + name + "\" (" + FileOf(name).string() + ")");
}

}  // namespace engine
