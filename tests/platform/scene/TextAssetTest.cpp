/*
 * Loads scenes whose one component has a text asset field and checks what the field holds and what
 * is logged. LoadHolder builds the scene around the value under test, so each test differs only in
 * that value.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "platform/scene/TextAsset.h"
#include "tests/support/EngineFixture.h"

namespace {

// Holds one text asset field, as a component that reads a table would.
class TextHolder : public engine::Component {
public:
    engine::TextAssetPtr table;
};

class TextAssetTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<TextHolder>("TextHolder", engine::FieldList<TextHolder>().Add("table", &TextHolder::table));
    }
    // tableValue is spliced in as raw JSON, so a name must bring its own quotes, while null and 3
    // go in bare. The counter gives every load a new object name, so the lookup cannot find a
    // holder from an earlier load.
    TextHolder* LoadHolder(const std::string& tableValue) {
        const std::string name = "Holder" + std::to_string(++loads_);
        LoadSceneText(name, R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "TextHolder", "table": )" +
                                tableValue + "}]}]}");
        return engine().FindObject(name)->GetComponent<TextHolder>();
    }

private:
    int loads_ = 0;
};

TEST_F(TextAssetTest, NameInASceneIsTheFileOfTheTextFolderReadWholeByteForByte) {
    const TextHolder* holder = LoadHolder(R"("texts")");
    ASSERT_NE(holder->table, nullptr);
    // Binary mode prevents line ending translation, which would hide a difference in the bytes.
    std::ifstream file(std::string(TUFTKINS_ASSET_DIR) + "/text/texts.tsv", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(holder->table->name, "texts");
    EXPECT_EQ(holder->table->text, bytes);
    EXPECT_FALSE(engine::Log::Contains("Load error"));
}

TEST_F(TextAssetTest, MissingFileIsALoadErrorNamingTheFieldAndTheFile) {
    const TextHolder* holder = LoadHolder(R"("NoSuchTable")");
    EXPECT_EQ(holder->table, nullptr);
    EXPECT_TRUE(engine::Log::Contains("field table): no text asset \"NoSuchTable\""));
    EXPECT_TRUE(engine::Log::Contains("text/NoSuchTable.tsv"));
}

TEST_F(TextAssetTest, NullIsNoTableAndAnotherKindOfValueIsALoadError) {
    EXPECT_EQ(LoadHolder("null")->table, nullptr);
    // Has to be checked before the next load, which logs an error on purpose.
    EXPECT_FALSE(engine::Log::Contains("Load error"));
    LoadHolder("3");
    EXPECT_TRUE(engine::Log::Contains("expected a text asset name, found a number"));
}

}  // namespace
