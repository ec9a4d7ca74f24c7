/*
 * Checks how C++ values turn into JSON text and back through `ToJson`, `FromJson` and
 * `FromJsonOverwrite`. The records at the top list their members with `FIELDS`, which is what the
 * writer and reader go by, while `Score` and `Fragile` bring their own functions instead. Most
 * tests compare exact text, so member order and number form are part of what is fixed here. The
 * rest cover reading: defaults for absent members, overwriting in place, and errors that name a
 * path or a position. `ParseJson` at the end gives the raw value without any record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"

namespace {

// a save-record cell: {"value": ...}
template <class T>
struct Cell {
    T value{};
    FIELDS(value)
};

// `Level` starts at 1 and not 0, so a test can tell a kept default from a value that was merely
// zeroed.
struct GameRecord {
    Cell<int> Level{1};
    Cell<int> Coins{0};
    Cell<bool> isFirstBattleEnd{false};
    FIELDS(Level, Coins, isFirstBattleEnd)
};

struct ValuesRecord {
    Cell<std::string> playerNickName{"你"};
    Cell<float> playerStartPowerFromArena{-1.0f};
    FIELDS(playerNickName, playerStartPowerFromArena)
};

// The values have a gap, so writing Epic as 3 shows that the number goes out and not the position
// in the list.
enum class Rarity : int { Common = 0, Epic = 3 };

struct Item {
    int id = 0;
    std::string name;
    FIELDS(id, name)
    bool operator==(const Item&) const = default;
};

// One member for each kind of value the tests cover. `absent` is never set, to show that an empty
// optional leaves no trace in the text. The defaulted comparison needs `Item` to be comparable
// too.
struct Everything {
    bool flag = false;
    Rarity rarity = Rarity::Common;
    unsigned char small = 0;
    long long big = 0;
    double precise = 0.0;
    std::vector<Item> items;
    std::map<std::string, int> counts;
    std::map<int, float> byLevel;
    std::optional<int> maybe;
    std::optional<int> absent;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color tint;
    FIELDS(flag, rarity, small, big, precise, items, counts, byLevel, maybe, absent, position, rotation, tint)
    bool operator==(const Everything&) const = default;
};

struct Base {
    int baseValue = 1;
    FIELDS(baseValue)
};

// The base has to be named in the macro for its fields to be visited as well.
struct Derived : Base {
    int ownValue = 2;
    FIELDS_WITH_BASE(Base, ownValue)
};

// Many more fields than the other records have: 45, each defaulting to its own number, so a
// skipped or swapped one can be seen in the text.
struct Wide {
    int f0 = 0; int f1 = 1; int f2 = 2; int f3 = 3; int f4 = 4; int f5 = 5; int f6 = 6; int f7 = 7; int f8 = 8; int f9 = 9; int f10 = 10; int f11 = 11; int f12 = 12; int f13 = 13; int f14 = 14; int f15 = 15; int f16 = 16; int f17 = 17; int f18 = 18; int f19 = 19; int f20 = 20; int f21 = 21; int f22 = 22; int f23 = 23; int f24 = 24; int f25 = 25; int f26 = 26; int f27 = 27; int f28 = 28; int f29 = 29; int f30 = 30; int f31 = 31; int f32 = 32; int f33 = 33; int f34 = 34; int f35 = 35; int f36 = 36; int f37 = 37; int f38 = 38; int f39 = 39; int f40 = 40; int f41 = 41; int f42 = 42; int f43 = 43; int f44 = 44;
    FIELDS(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44)
};

// a game type that chooses its own form: a bare number instead of an object
struct Score {
    int points = 0;
};
// Found by argument-dependent lookup, so it must live in the same namespace as `Score`. The reader
// below follows the same rule.
void JsonWrite(engine::JsonWriter& writer, const Score& score) { writer.Int(score.points); }
bool JsonRead(const engine::JsonValue& json, Score& score, std::string& error) {
    // Handing on to the integer reader gives `Score` the same range checks and messages as a plain
    // int.
    return engine::JsonReadValue(json, score.points, error);
}

// a reader that fails the hard way
struct Fragile {
    int n = 0;
};
// Throws whatever the input is, so a test can see what becomes of an exception from a game type's
// own reader.
bool JsonRead(const engine::JsonValue&, Fragile&, std::string&) { throw std::runtime_error("fragile broke"); }

struct Board {
    Score best;
    std::vector<Score> history;
    FIELDS(best, history)
};

TEST(Json, FloatNumberForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers keep a ".0", and exponents follow a mantissa that has one too: 1e-7 becomes
    // "1.0e-7". The digits are the short ones that read back to the same float, so 0.9f is not
    // written as 0.89999998.
    const Case cases[] = {
        {-1.0f, "-1.0"},  {0.0f, "0.0"},     {0.9f, "0.9"},       {0.1f, "0.1"},
        {1.5f, "1.5"},    {100.0f, "100.0"}, {1e-7f, "1.0e-7"},   {3.4e38f, "3.4e38"},
        {1.25e-5f, "1.25e-5"}, {16777216.0f, "16777216.0"}, {-0.0f, "-0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ToJson(c.value), c.text) << c.value;
        const auto back = engine::FromJson<float>(c.text);
        ASSERT_TRUE(back.ok()) << back.error;
        // Compares the bits because -0.0f == 0.0f is true, and a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::memcmp(&back.value, &c.value, sizeof(float)), 0) << c.text;
    }
    EXPECT_EQ(engine::ToJson(0.1), "0.1");
    EXPECT_EQ(engine::ToJson(2.0), "2.0");
}

TEST(Json, SaveRecordTextsInDeclarationOrder) {
    // The text has no spaces and keeps the order of the `FIELDS` list, not the alphabet: `Level`
    // comes before `Coins`.
    EXPECT_EQ(engine::ToJson(GameRecord{}), R"({"Level":{"value":1},"Coins":{"value":0},"isFirstBattleEnd":{"value":false}})");
    EXPECT_EQ(engine::ToJson(ValuesRecord{}), R"({"playerNickName":{"value":"你"},"playerStartPowerFromArena":{"value":-1.0}})");

    const auto read = engine::FromJson<GameRecord>(R"({"Level":{"value":7},"Coins":{"value":3},"isFirstBattleEnd":{"value":true}})");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.Level.value, 7);
    EXPECT_EQ(read.value.Coins.value, 3);
    EXPECT_TRUE(read.value.isFirstBattleEnd.value);
}

TEST(Json, TextsStayUtf8AndEscapeOnlyWhatJsonNeeds) {
    EXPECT_EQ(engine::ToJson(std::string("你好")), "\"你好\"");
    EXPECT_EQ(engine::ToJson(std::string("a\"b\\c\nd\x01")), R"("a\"b\\c\nd\u0001")");
    // a broken byte is replaced so the text stays readable
    EXPECT_EQ(engine::ToJson(std::string("ok\xff")), "\"ok\xEF\xBF\xBD\"");

    for (const std::string text : {"你", "<color=#6699AF>x</color>", "tab\there", "\"quoted\""}) {
        const auto back = engine::FromJson<std::string>(engine::ToJson(text));
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(back.value, text);
    }
    // The writer leaves Chinese characters as they are, but the reader must also take them in
    // escaped form.
    const auto escaped = engine::FromJson<std::string>(R"("\u4f60")");
    EXPECT_EQ(escaped.value, "你");
}

TEST(Json, NestedRecordsListsMapsAndOptionals) {
    Everything all;
    all.flag = true;
    all.rarity = Rarity::Epic;
    all.small = 200;
    // Too large for 32 bits, so a step through int on the way would change it.
    all.big = -5000000000LL;
    all.precise = 0.1;
    all.items = {{1, "Shark"}, {2, "Burger"}};
    all.counts = {{"b", 2}, {"a", 1}};
    // Integer keys are written as strings but stay in numeric order, 2 before 10; sorted as text,
    // "10" would come first.
    all.byLevel = {{10, 0.5f}, {2, 1.0f}};
    all.maybe = 4;
    all.position = {1.0f, -2.5f, 0.0f};
    // The glm constructor takes w first, while the JSON lists x, y, z and then w. The four equal
    // values here can't show a mix-up of the two orders.
    all.rotation = glm::quat(0.5f, 0.5f, 0.5f, 0.5f);
    all.tint = engine::Color(1.0f, 0.5f, 0.0f);

    const std::string text = engine::ToJson(all);
    // `absent` is left out altogether rather than written as null, and the colour gets the alpha
    // of 1 that it wasn't given.
    EXPECT_EQ(text,
              R"({"flag":true,"rarity":3,"small":200,"big":-5000000000,"precise":0.1,)"
              R"("items":[{"id":1,"name":"Shark"},{"id":2,"name":"Burger"}],"counts":{"a":1,"b":2},)"
              R"("byLevel":{"2":1.0,"10":0.5},"maybe":4,"position":{"x":1.0,"y":-2.5,"z":0.0},)"
              R"("rotation":{"x":0.5,"y":0.5,"z":0.5,"w":0.5},"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}})");

    const auto back = engine::FromJson<Everything>(text);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value, all);
    EXPECT_EQ(engine::ToJson(std::vector<int>{}), "[]");
}

TEST(Json, DerivedRecordVisitsBaseFieldsFirst) {
    EXPECT_EQ(engine::ToJson(Derived{}), R"({"baseValue":1,"ownValue":2})");
    // The members come in the opposite order here: reading goes by name, only writing has a fixed
    // order.
    const auto read = engine::FromJson<Derived>(R"({"ownValue":5,"baseValue":4})");
    EXPECT_EQ(read.value.baseValue, 4);
    EXPECT_EQ(read.value.ownValue, 5);
}

TEST(Json, ManyFieldsInOneRecord) {
    const std::string text = engine::ToJson(Wide{});
    EXPECT_TRUE(text.starts_with(R"({"f0":0,"f1":1,)")) << text;
    EXPECT_TRUE(text.ends_with(R"("f44":44})")) << text;
    // Reads only the last of the 45 fields, which a reader that stops short would miss.
    EXPECT_EQ(engine::FromJson<Wide>(R"({"f44":-1})").value.f44, -1);
}

TEST(Json, CustomFormFoundByArgumentLookup) {
    const Board board{{12}, {{1}, {2}}};
    EXPECT_EQ(engine::ToJson(board), R"({"best":12,"history":[1,2]})");
    const auto back = engine::FromJson<Board>(R"({"best":30,"history":[4]})");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value.best.points, 30);
    ASSERT_EQ(back.value.history.size(), 1u);
    // The enclosing record puts the member's name in front of the message from `Score`'s own
    // reader.
    EXPECT_EQ(engine::FromJson<Board>(R"({"best":"x"})").error, "best: expected integer, got string");
}

TEST(Json, NoExceptionEscapesAndNullIsNoNumber) {
    // The exception's text becomes the error, in the fresh mode here and in the overwrite mode
    // below.
    EXPECT_EQ(engine::FromJson<Fragile>("1").error, "fragile broke");
    Fragile target;
    EXPECT_EQ(engine::FromJsonOverwrite("2", target), "fragile broke");

    // JSON has no NaN: it is written as null, and null never reads as a number (a NaN balance
    // would spread through every sum)
    const std::string text = engine::ToJson(Cell<float>{std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(text, R"({"value":null})");
    EXPECT_EQ(engine::FromJson<Cell<float>>(text).error, "value: expected number, got null");
    EXPECT_EQ(engine::FromJson<Cell<double>>(R"({"value":null})").error, "value: expected number, got null");
}

TEST(Json, FreshModeKeepsDefaultsOfAbsentMembers) {
    // An unknown member is skipped without an error, so a text with extra members can still be
    // read.
    const auto read = engine::FromJson<GameRecord>(R"({"Coins":{"value":9},"unknown":[1,2,3]})");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.Level.value, 1);
    EXPECT_EQ(read.value.Coins.value, 9);
    EXPECT_FALSE(read.value.isFirstBattleEnd.value);
}

TEST(Json, OverwriteModeChangesOnlyPresentMembers) {
    Everything target;
    target.flag = true;
    target.big = 77;
    target.items = {{1, "a"}, {2, "b"}, {3, "c"}};
    target.position = {1.0f, 2.0f, 3.0f};
    target.tint = engine::Color::red;

    // Nested records are merged member by member: `position` takes only y and `tint` only its
    // alpha.
    const std::string error = engine::FromJsonOverwrite(R"({"big":5,"items":[{"id":9}],"position":{"y":7},"tint":{"a":0.5}})", target);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(target.flag);
    EXPECT_EQ(target.big, 5);
    // a list is replaced as a whole
    ASSERT_EQ(target.items.size(), 1u);
    // The new element starts from a fresh `Item`, so its name is empty and not the "a" of the
    // element that stood there.
    EXPECT_EQ(target.items[0], (Item{9, ""}));
    EXPECT_EQ(target.position, glm::vec3(1.0f, 7.0f, 3.0f));
    EXPECT_EQ(target.tint, engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
}

TEST(Json, OverwriteErrorsLeaveTargetUnchanged) {
    Everything target;
    target.big = 77;
    target.flag = true;
    const Everything before = target;
    // The texts are one cut short, one with a good "big" beside a bad "flag", one of the wrong
    // kind and an empty one. In the second, `big` must still be 77 afterwards, so a part that
    // could be read must not reach the target.
    for (const char* text : {R"({"big":5,"flag":)", R"({"big":5,"flag":"yes"})", "[]", ""}) {
        EXPECT_NE(engine::FromJsonOverwrite(text, target), "") << text;
        EXPECT_EQ(target, before) << text;
    }
}

TEST(Json, IntegersAndFloatsAcceptEachOthersWholeForms) {
    // 3.0 counts as an integer because it is whole; 2.5 is refused in the error test below.
    EXPECT_EQ(engine::FromJson<Cell<int>>(R"({"value":3.0})").value.value, 3);
    EXPECT_EQ(engine::FromJson<Cell<float>>(R"({"value":2})").value.value, 2.0f);
    EXPECT_EQ(engine::FromJson<Cell<long long>>(R"({"value":-9000000000})").value.value, -9000000000LL);
    EXPECT_EQ(engine::FromJson<Cell<Rarity>>(R"({"value":3})").value.value, Rarity::Epic);
}

TEST(Json, ErrorsNameThePathAndThePosition) {
    struct Case {
        const char* text;
        const char* error;
    };
    // These texts are well-formed JSON that doesn't fit the record, so the messages give the path
    // of members and not a position in the text. 3000000000 is a whole number but exceeds the
    // 2147483647 an int can hold.
    const Case mismatches[] = {
        {R"({"Level":{"value":"x"}})", "Level.value: expected integer, got string"},
        {R"({"Level":{"value":2.5}})", "Level.value: expected integer, got number 2.5"},
        {R"({"Level":{"value":3000000000}})", "Level.value: integer out of range: 3000000000"},
        {R"({"isFirstBattleEnd":{"value":1}})", "isFirstBattleEnd.value: expected boolean, got number 1"},
        {R"({"Coins":[]})", "Coins: expected object, got array"},
        {R"([1])", "expected object, got array"},
    };
    for (const Case& c : mismatches) {
        const auto read = engine::FromJson<GameRecord>(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_EQ(read.value.Level.value, 1) << "a failed read gives a fresh record";
    }
    EXPECT_EQ(engine::FromJson<Everything>(R"({"items":[{"id":1},{"id":"2"}]})").error,
              "items[1].id: expected integer, got string");
    // The keys of an integer-keyed map have to be numbers themselves; the path then ends in the
    // offending key.
    EXPECT_EQ(engine::FromJson<Everything>(R"({"byLevel":{"x":1.0}})").error, "byLevel.x: key is not an integer");
    // An unsigned char ends at 255, and 256 is refused rather than wrapped round to 0.
    EXPECT_EQ(engine::FromJson<Everything>(R"({"small":256})").error, "small: integer out of range: 256");
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. Without the check
    // it could turn into infinity.
    EXPECT_EQ(engine::FromJson<Cell<float>>(R"({"value":1e39})").error, "value: number out of range: 1e+39");

    // None of these is valid JSON, so there is no member to name and the message gives the line
    // and column. The empty text is an error too, not an empty record.
    for (const char* malformed : {R"({"Level":)", "", "{\"Level\" 1}", "{} trailing", "nul"}) {
        const auto read = engine::FromJson<GameRecord>(malformed);
        EXPECT_FALSE(read.ok()) << malformed;
        EXPECT_NE(read.error.find("line 1, column"), std::string::npos) << read.error;
    }
}

TEST(Json, RawValuesForCodeThatWalksThem) {
    engine::JsonValue json;
    EXPECT_EQ(engine::ParseJson(R"({"b":1,"a":2})", json), "");
    // The raw value keeps the members in the order of the text; sorted keys would put "a" first.
    EXPECT_EQ(json.begin().key(), "b");
    EXPECT_NE(engine::ParseJson("{", json), "");
    EXPECT_EQ(json["a"], 2) << "a failed parse leaves the value as it was";
}

}  // namespace
