/*
 * Checks what the platform gives the game from outside: the back key, the system language, the
 * date, random numbers and links to open. Key presses are queued between or during frames and read
 * by small components that note the frame and phase in which they saw them. The language tests
 * change the process's locale variables and build an Application directly, while the date, link
 * and seeding tests use the fixture's engine. Links go to a recording function, so nothing is
 * opened outside the test.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/time/Clock.h"
#include "tests/support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Key = engine::Keys::Key;

// ---- the back key ----

// Notes, per frame, whether the back key read as down in each phase.
class BackKeyReader : public engine::Component {
public:
    // Entries such as "2 update": the frame number, then the phase.
    std::vector<std::string> seen;
    // Makes this reader press the key itself, in the middle of a frame.
    bool pressInUpdateOfFrame2 = false;

protected:
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        // Noted before the press below, so the entry shows the key as it was when this update
        // began.
        Note("update");
        if (pressInUpdateOfFrame2 && engine::Engine::Current().clock().frameCount() == 2)
            engine::Engine::Current().keys().Press(Key::Back);
    }
    void LateUpdate() override { Note("late"); }

private:
    void Note(const char* phase) {
        // Looks at the key without taking it, so several readers can see the same press.
        if (!engine::Engine::Current().keys().GetKeyDown(Key::Back)) return;
        const std::string entry = std::to_string(engine::Engine::Current().clock().frameCount()) + " " + phase;
        // A frame may hold two physics steps; one entry per phase is enough.
        if (seen.empty() || seen.back() != entry) seen.push_back(entry);
    }
};

class BackKeyTest : public test::EngineFixture {
protected:
    BackKeyReader* AddReader(const std::string& name) {
        return engine().CreateObject(name)->AddComponent<BackKeyReader>();
    }
};

TEST_F(BackKeyTest, PressReadsAsDownForEveryReaderDuringExactlyTheNextFrame) {
    BackKeyReader* first = AddReader("First");
    BackKeyReader* second = AddReader("Second");
    // Uses up frame 1, so the press belongs to frame 2; frames 3 and 4 then show that it does not
    // linger.
    Step();
    engine().keys().Press(Key::Back);
    EXPECT_FALSE(engine().keys().GetKeyDown(Key::Back)) << "not before the frame that reads it";
    Step(3);
    for (BackKeyReader* reader : {first, second})
        EXPECT_THAT(reader->seen, ElementsAre("2 fixed", "2 update", "2 late"));
    EXPECT_FALSE(engine().keys().GetKeyDown(Key::Back));
}

TEST_F(BackKeyTest, PressDuringAFrameIsReadInTheFollowingFrame) {
    BackKeyReader* presser = AddReader("Presser");
    presser->pressInUpdateOfFrame2 = true;
    // Added after the presser, so its update of frame 2 could see a press that took effect at
    // once; it must wait until frame 3 as well.
    BackKeyReader* later = AddReader("Later");
    Step(4);
    EXPECT_THAT(presser->seen, ElementsAre("3 fixed", "3 update", "3 late"));
    EXPECT_THAT(later->seen, ElementsAre("3 fixed", "3 update", "3 late"));
}

TEST_F(BackKeyTest, TwoPressesBetweenFramesAreOneFrameDown) {
    BackKeyReader* reader = AddReader("Reader");
    Step();
    // Presses are not counted or spread over frames: two before the same frame give one frame
    // down, and frame 3 sees nothing.
    engine().keys().Press(Key::Back);
    engine().keys().Press(Key::Back);
    Step(2);
    EXPECT_THAT(reader->seen, ElementsAre("2 fixed", "2 update", "2 late"));
}

// Takes the back key in its update when it wants it.
class BackKeyTaker : public engine::Component {
public:
    bool wants = true;
    int taken = 0;

protected:
    void Update() override {
        // The test of wants comes first, so a taker that declines never calls TakeKeyDown and
        // leaves the press for the next one.
        if (wants && engine::Engine::Current().keys().TakeKeyDown(Key::Back)) ++taken;
    }
};

TEST_F(BackKeyTest, APressGoesToTheFirstReaderThatTakesIt) {
    // Updates run in the order of creation here: the declining taker, the first, the second and
    // then the looker.
    auto* declining = engine().CreateObject("Declining")->AddComponent<BackKeyTaker>();
    declining->wants = false;
    auto* first = engine().CreateObject("First")->AddComponent<BackKeyTaker>();
    auto* second = engine().CreateObject("Second")->AddComponent<BackKeyTaker>();
    BackKeyReader* looker = AddReader("Looker");
    Step();
    engine().keys().Press(Key::Back);
    Step(2);
    EXPECT_EQ(first->taken, 1);
    EXPECT_EQ(second->taken, 0) << "taken already";
    // The looker sees the key in the fixed phase, which runs before the updates; by its own update
    // the first taker has used it up.
    EXPECT_THAT(looker->seen, ElementsAre("2 fixed")) << "once taken, it no longer reads as down";

    engine().keys().Press(Key::Back);
    first->wants = false;
    Step();
    EXPECT_EQ(second->taken, 1) << "the next press, declined by the first, reaches the second";
}

// ---- the system language ----

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Remembers the three values before a test changes them.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // nullopt keeps an unset variable apart from one set to an empty text, so each is
            // restored as it was.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Restoring in the destructor also covers a test that ends early on a failed assertion.
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], saved_[i]);
    }
    // A copy would restore the variables a second time, perhaps after another test had set its
    // own.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    void SetAll(const std::optional<std::string>& all, const std::optional<std::string>& messages,
                const std::optional<std::string>& lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

private:
    // saved_ holds its values in this order; the destructor pairs them by index.
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Filled once in the constructor, one entry for each name.
    std::vector<std::optional<std::string>> saved_;
};

struct LocaleCase {
    std::optional<std::string> lcAll, lcMessages, lang;
    std::string language;
};

// Found by GoogleTest through the type of its argument, so a failing case prints its variables
// instead of raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    const auto show = [](const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : std::string("unset"); };
    *out << "LC_ALL=" << show(c.lcAll) << " LC_MESSAGES=" << show(c.lcMessages) << " LANG=" << show(c.lang)
         << " -> " << c.language;
}

// Uses no engine fixture, because the Application has to be built after the variables are set.
class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, ComesFromTheFirstMeaningfulLocaleVariable) {
    const LocaleCase& c = GetParam();
    LocaleEnvironment environment;
    // Sets or clears all three variables, so nothing from the machine running the test leaks into
    // a case.
    environment.SetAll(c.lcAll, c.lcMessages, c.lang);
    engine::Clock clock;
    engine::Application app(clock, 0, false, "");
    EXPECT_EQ(app.systemLanguage(), c.language);
}

// Stands for a variable removed from the environment, which is not the same as an empty one.
constexpr std::nullopt_t kUnset = std::nullopt;

// LC_ALL goes before LC_MESSAGES, and that before LANG. Values that name no language are passed
// over: with an empty LC_ALL, "POSIX" in LC_MESSAGES and "da_DK.UTF-8" in LANG the answer is
// Danish. Territory, encoding and modifier do not matter, so "sv" is enough, and when nothing is
// left the answer is English.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    ::testing::Values(LocaleCase{kUnset, kUnset, "de_DE.UTF-8", "German"},
                      LocaleCase{kUnset, kUnset, "nb_NO.UTF-8", "Norwegian"},
                      LocaleCase{kUnset, kUnset, "pt_BR", "Portuguese"},
                      LocaleCase{kUnset, kUnset, "sv", "Swedish"},
                      LocaleCase{kUnset, kUnset, "ar_EG.UTF-8@latin", "Arabic"},
                      LocaleCase{"fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "French"},
                      LocaleCase{kUnset, "fi_FI.UTF-8", "de_DE.UTF-8", "Finnish"},
                      LocaleCase{"C", kUnset, "it_IT.UTF-8", "Italian"},
                      LocaleCase{"", "POSIX", "da_DK.UTF-8", "Danish"},
                      LocaleCase{"C.UTF-8", kUnset, "ru_RU.UTF-8", "Russian"},
                      LocaleCase{kUnset, kUnset, "C.UTF-8", "English"},
                      LocaleCase{kUnset, kUnset, "C", "English"},
                      LocaleCase{kUnset, kUnset, kUnset, "English"}));

TEST(SystemLanguageOverrideTest, GivenLanguageWinsOverTheEnvironmentAndCanBeChangedLater) {
    LocaleEnvironment environment;
    // LANG asks for German, so getting Japanese shows that the given language is preferred.
    environment.SetAll(kUnset, kUnset, "de_DE.UTF-8");
    engine::Clock clock;
    engine::Application app(clock, 0, false, "Japanese");
    EXPECT_EQ(app.systemLanguage(), "Japanese");
    app.SetSystemLanguage("Arabic");
    EXPECT_EQ(app.systemLanguage(), "Arabic");
}

// ---- date and random numbers ----

class ApplicationTest : public test::EngineFixture {};

TEST_F(ApplicationTest, TodayIsTheLocalDateUntilADateIsFixed) {
    const auto local = [] {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        // The C library counts years from 1900 and months from 0, so both are shifted to calendar
        // values.
        return engine::Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    };
    // The date is read before and after Today(), so a midnight falling between the calls does not
    // fail the test.
    const engine::Date before = local();
    const engine::Date today = engine().app().Today();
    const engine::Date after = local();
    EXPECT_TRUE((today.year == before.year && today.month == before.month && today.day == before.day) ||
                (today.year == after.year && today.month == after.month && today.day == after.day));

    // A leap day, which must come back unchanged.
    engine().app().SetToday({2024, 2, 29});
    const engine::Date fixed = engine().app().Today();
    EXPECT_EQ(fixed.year, 2024);
    EXPECT_EQ(fixed.month, 2);
    EXPECT_EQ(fixed.day, 29);
}

// Each draw moves the generator on, so two calls on one generator give different stretches of its
// sequence.
std::vector<int> Draws(engine::Random& random, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000000));
    return draws;
}

TEST_F(ApplicationTest, SeededRunDrawsTheSameNumbersAgain) {
    const std::vector<int> firstRun = Draws(engine().app().random(), 20);
    // Restart brings a new engine and with it a newly seeded generator; without it the second list
    // would continue the first.
    Restart();
    EXPECT_EQ(Draws(engine().app().random(), 20), firstRun) << "the fixture seeds every engine alike";

    // A different seed must give different numbers, or the comparison above would hold for a
    // generator that ignores its seed.
    engine::Random other(2);
    EXPECT_NE(Draws(other, 20), firstRun);
    // Seed 1 reproduces the fixture's sequence although this generator has already drawn 20
    // numbers.
    other.Seed(1);
    EXPECT_EQ(Draws(other, 20), firstRun) << "re-seeding starts the sequence over";
}

TEST(RandomTest, WholeNumberRangeExcludesItsMaximum) {
    engine::Random random(7);
    std::set<int> seen;
    // 500 draws over four possible values are plenty to meet each one; 3, the upper bound, must
    // never appear.
    for (int i = 0; i < 500; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
}

TEST(RandomTest, EmptyOrReversedRangeGivesItsMinimum) {
    engine::Random random(7);
    // Repeated, because a single draw could hit the minimum by chance. Range(4, 5) is not empty
    // but holds just the 4, as the maximum is excluded.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(random.Range(5, 5), 5);
        EXPECT_EQ(random.Range(5, 2), 5);
        EXPECT_EQ(random.Range(4, 5), 4);
        EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    }
}

TEST(RandomTest, RealRangeStaysWithinItsBounds) {
    engine::Random random(7);
    for (int i = 0; i < 500; ++i) {
        // Unlike the whole-number range, the check allows the upper bound itself.
        const float r = random.Range(-2.0f, 3.0f);
        EXPECT_GE(r, -2.0f);
        EXPECT_LE(r, 3.0f);
        const float v = random.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

// ---- external links ----

struct LinkCase {
    std::string address;
    // Whether OpenURL is expected to return true and pass the address on.
    bool opens;
};

// PrintToString quotes the address and escapes control characters, so a tab or line break stays
// visible in the name of a failing case.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.address) << (c.opens ? " opens" : " is refused");
}

class OpenURLTest : public test::EngineFixture, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The opener captures this and writes to a member, so it must not be called after the
        // fixture is gone.
        engine().app().SetLinkOpener([this](const std::string& link) { opened.push_back(link); });
    }
    // The addresses received, in order; it stays empty when a link is refused.
    std::vector<std::string> opened;
};

int ErrorsNaming(const std::string& address) {
    int count = 0;
    // Counts error lines containing the address exactly as given. An empty address is contained in
    // every text, so it counts every error line.
    for (const auto& line : engine::Log::Lines())
        if (line.level == engine::Log::Level::Error && line.text.find(address) != std::string::npos) ++count;
    return count;
}

TEST_P(OpenURLTest, HandsOnlyWebAddressesToTheLinkOpener) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(engine().app().OpenURL(c.address), c.opens);
    if (c.opens) {
        // The address must arrive unchanged, including its capitals and its percent signs.
        EXPECT_THAT(opened, ElementsAre(c.address));
        EXPECT_EQ(ErrorsNaming(c.address), 0);
    } else {
        EXPECT_THAT(opened, IsEmpty());
        // A refusal is logged exactly once and names the address, line breaks included.
        EXPECT_EQ(ErrorsNaming(c.address), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenURLTest,
                         ::testing::Values(LinkCase{"https://example.org", true},
                                           LinkCase{"http://example.org/a/b?c=d&e=f#g", true},
                                           LinkCase{"https://example.org/with%20space", true},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"ftp://example.org", false},
                                           LinkCase{"mailto:someone@example.org", false},
                                           LinkCase{"https://", false},
                                           LinkCase{"http://", false},
                                           LinkCase{"", false},
                                           LinkCase{" https://example.org", false},
                                           LinkCase{"https://example.org/a b", false},
                                           LinkCase{"https://example.org\n--new-window", false},
                                           LinkCase{"https://example.org\t", false},
                                           LinkCase{"https://example.org/\x7f", false},
                                           LinkCase{"https:example.org", false},
                                           LinkCase{"HTTPS://example.org", true},
                                           LinkCase{"Http://example.org/Tuftkins", true},
                                           LinkCase{"hTTps:/example.org", false},
                                           LinkCase{"FILE:///etc/passwd", false}));

}  // namespace
