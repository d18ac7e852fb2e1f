#include "ui/known_colours.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kCleared = 0xF5F5F5;
constexpr uint32_t kCard = 0xFFFFFF;
constexpr uint32_t kButton = 0x2050A0;

// A card on pixels [100, 200) x [50, 90) with corners of 6 (a diameter of 12 pixels).
RoundRectPixels card() {
    RoundRectPixels box{};
    box.radius = 6;
    box.L = 100.5f;
    box.T = 50.5f;
    box.R = 199.5f;
    box.B = 89.5f;
    box.diameter = 12.0f;
    return box;
}

}  // namespace

TEST(KnownColours, AFootprintIsTheBoxAndOnePixelAround) {
    const PixelRect f = boxFootprint(card());
    EXPECT_EQ(f.left, 99);
    EXPECT_EQ(f.top, 49);
    EXPECT_EQ(f.right, 201);
    EXPECT_EQ(f.bottom, 91);
}

// Two pixels in from the card's edges and clear of its corners is the card's colour; anywhere the
// card's edge, outline or corners reach is not one known colour; away from the card the cleared
// colour is still there.
TEST(KnownColours, ABoxIsItsFillColourOnlyAwayFromItsEdgesAndCorners) {
    KnownColours known;
    startKnownColours(known, kCleared);
    noteBox(known, card(), kCard);
    struct Row {
        const char* name;
        PixelRect area;
        std::optional<uint32_t> expected;
    };
    const Row rows[] = {
        {"in the middle", {120, 60, 180, 80}, kCard},
        {"the whole wide bar", {108, 52, 192, 88}, kCard},
        {"the whole tall bar", {102, 58, 198, 82}, kCard},
        {"one pixel nearer the left edge", {101, 60, 140, 80}, std::nullopt},
        {"one pixel nearer the bottom edge", {120, 60, 180, 89}, std::nullopt},
        {"into the top left corner", {103, 53, 130, 70}, std::nullopt},
        {"across the card's edge", {180, 60, 220, 80}, std::nullopt},
        {"beside the card", {202, 60, 260, 80}, kCleared},
        {"touching only the card's footprint", {201, 49, 260, 91}, kCleared},
        {"on the footprint's last column", {200, 60, 260, 80}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(uniformColourUnder(known, row.area), row.expected);
    }
}

TEST(KnownColours, TheNewestDrawingThatReachesTheAreaDecides) {
    KnownColours known;
    startKnownColours(known, kCleared);
    noteBox(known, card(), kCard);
    const PixelRect button{130, 60, 170, 80};
    EXPECT_EQ(uniformColourUnder(known, button), kCard);

    noteDrawn(known, {110, 55, 150, 75});  // a label on the card
    EXPECT_EQ(uniformColourUnder(known, button), std::nullopt);
    EXPECT_EQ(uniformColourUnder(known, {155, 60, 190, 80}), kCard);  // clear of the label

    RoundRectPixels cover = card();  // a box over both, in another colour
    cover.L -= 20.0f;
    cover.R += 20.0f;
    cover.T -= 20.0f;
    cover.B += 20.0f;
    noteBox(known, cover, kButton);
    EXPECT_EQ(uniformColourUnder(known, button), kButton);

    startKnownColours(known, kCleared);  // a new frame forgets the old one's drawings
    EXPECT_EQ(uniformColourUnder(known, button), kCleared);
}

TEST(KnownColours, UnknownContentsAndThinBoxesKnowNoColour) {
    KnownColours known;
    startKnownColours(known, std::nullopt);
    EXPECT_EQ(uniformColourUnder(known, {0, 0, 10, 10}), std::nullopt);

    startKnownColours(known, kCleared);
    RoundRectPixels divider{};  // one pixel high: not inset, no inside at all
    divider.L = 100.0f;
    divider.R = 300.0f;
    divider.T = 40.0f;
    divider.B = 41.0f;
    noteBox(known, divider, kButton);
    EXPECT_EQ(uniformColourUnder(known, {150, 40, 160, 41}), std::nullopt);
    EXPECT_EQ(uniformColourUnder(known, {150, 42, 160, 50}), kCleared);
    noteDrawn(known, {0, 0, 0, 10});  // nothing drawn: no effect
    EXPECT_EQ(uniformColourUnder(known, {0, 0, 10, 10}), kCleared);
}
