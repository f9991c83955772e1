/*
 * Checks how records described by Reflect are read from JSON and written back, and which error a
 * bad value gives. Item and Catalogue list their fields by name in Reflect; ReadRecord fills a
 * record from those names, returns false on a bad value and leaves the reason in the ReadContext.
 * A fresh context is used for each read, so an error belongs to one document.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"

namespace ke {
namespace {

enum class Shade : int { Dark = 0, Light = 1 };
std::string_view ToString(Shade s) { return s == Shade::Dark ? "Dark" : "Light"; }
// The names must match those ToString gives, or a written shade could not be read back. On an
// unknown name out is left untouched and the result is false.
bool TryParse(std::string_view n, Shade& out) {
    if (n == "Dark") { out = Shade::Dark; return true; }
    if (n == "Light") { out = Shade::Light; return true; }
    return false;
}

struct Item {
    std::string label;
    int count = 0;
    static void Reflect(TypeBuilder<Item>& t) { t.Field("label", &Item::label).Field("count", &Item::count); }
};

struct Catalogue {
    std::vector<Item> items;
    Shade shade = Shade::Dark;
    Color tint;
    Vec3 offset;
    float scale = 1;
    bool on = false;
    static void Reflect(TypeBuilder<Catalogue>& t) {
        t.Field("items", &Catalogue::items)
            .Field("shade", &Catalogue::shade)
            .Field("tint", &Catalogue::tint)
            .Field("offset", &Catalogue::offset)
            .Field("scale", &Catalogue::scale)
            .Field("on", &Catalogue::on);
    }
};

TEST(RegistryTest, RecordRoundTripsThroughJson) {
    Json j = Json::parse(R"({"items":[{"label":"a","count":2},{"label":"b"}],"shade":"Light",
                             "tint":"#FF000080","offset":[1,2],"scale":0.5,"on":true})");
    Catalogue c;
    ReadContext ctx;
    ASSERT_TRUE(ReadRecord(j, c, ctx)) << ctx.error;
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[1].label, "b");
    // The second item has no "count", so the field keeps its default of 0.
    EXPECT_EQ(c.items[1].count, 0);
    EXPECT_EQ(c.shade, Shade::Light);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.tint.a, 128 / 255.0f, 1e-6);
    // The list held two numbers, so z stays 0.
    EXPECT_EQ(c.offset, Vec3(1, 2, 0));
    Catalogue back;
    ReadContext ctx2;
    ASSERT_TRUE(ReadRecord(WriteRecord(c), back, ctx2)) << ctx2.error;
    EXPECT_EQ(back.items[0].count, 2);
    EXPECT_EQ(back.shade, Shade::Light);
    EXPECT_FLOAT_EQ(back.scale, 0.5f);
}

TEST(RegistryTest, WholeNumbersReadUpToTheEdgesOfTheirType) {
    // The third document writes the lowest int with a decimal point; it is accepted because its
    // value is whole and in range.
    for (const char* json : {R"({"items":[{"count":2147483647}]})", R"({"items":[{"count":-2147483648}]})",
                             R"({"items":[{"count":-2147483648.0}]})"}) {
        Catalogue c;
        ReadContext ctx;
        EXPECT_TRUE(ReadRecord(Json::parse(json), c, ctx)) << json << ": " << ctx.error;
    }
}

TEST(RegistryTest, BadValuesNameTheFieldThatIsWrong) {
    struct Case {
        const char* json;
        // Compared as a substring of the error, so the rest of the wording may change. The path
        // names the list and the field but no index, as in "items.count".
        const char* fragment;
    } cases[] = {
        {R"({"scale":"big"})", "scale: expected a number"},
        {R"({"shade":"Purple"})", "'Purple' is not a value"},
        {R"({"items":[{"count":1.5}]})", "items.count: expected a whole number"},
        {R"({"nope":1})", "nope: unknown field"},
        {R"({"tint":"#12"})", "tint: expected a colour"},
        {R"({"offset":[1]})", "offset: expected a list of 2 to 3 numbers"},
        // Whole numbers the field cannot hold are refused, never wrapped or cast beyond the type.
        {R"({"items":[{"count":1e300}]})", "items.count: 1e+300 lies outside the whole numbers"},
        {R"({"items":[{"count":2147483648}]})", "items.count: 2147483648 lies outside"},
        {R"({"items":[{"count":-2147483649}]})", "items.count: -2147483649 lies outside"},
        {R"({"items":[{"count":18446744073709551615}]})", "items.count: 18446744073709551615 lies outside"},
        {R"({"items":[{"count":2147483648.0}]})", "items.count: 2147483648.0 lies outside"},
    };
    for (const auto& c : cases) {
        Catalogue cat;
        ReadContext ctx;
        EXPECT_FALSE(ReadRecord(Json::parse(c.json), cat, ctx)) << c.json;
        // The fragment only has to occur somewhere; the whole message is printed when it does not.
        EXPECT_NE(ctx.error.find(c.fragment), std::string::npos) << c.json << " gave: " << ctx.error;
    }
}

}  // namespace
}  // namespace ke
