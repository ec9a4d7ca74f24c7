/*
 * Plays the character reveal on a RarityUI panel built in code and checks what it shows once
 * engine time has passed. Show() starts a reveal that climbs the rarity bands, colours their
 * segments, moves the ladder aside and types the name; the tests then advance the clock and read
 * the panel's texts, colours and active flags. They also cover a reveal that is replaced or hidden
 * before it has finished.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/RarityUI.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprites.h"
#include "support/EngineFixture.h"

namespace {

using R = RarityData::RarityEnum;

// One distinct colour for each rarity, added in enum order. The tests tell whose colour a segment
// shows by comparing colours, so two equal entries here would make the segment counts meaningless.
RarityData SixColours() {
    RarityData data;
    const char* hex[] = {"#9E9E9E", "#4CAF50", "#2196F3", "#9C27B0", "#FF9800", "#E91E63"};
    for (int i = 0; i < RarityData::RarityCount; ++i)
        data.raritySettings.push_back({static_cast<R>(i), engine::Color::FromHex(hex[i])});
    return data;
}

// Compares with a small tolerance for float rounding and leaves alpha out.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

TEST(RarityUILastBandTest, SegmentsOfTheLastBandFollowThePowerWithinEachFifty) {
    struct Case { int power, lines, base; };
    // Power 137 is 37 into its fifty. With five segments each is worth 10 power, so three are
    // full; with ten each is worth 5, so seven are. No segments at all, or 60, where one would be
    // worth less than a point of power, give 0.
    const Case cases[] = {{137, 5, 3}, {30, 5, 3}, {49, 5, 4}, {50, 5, 0}, {0, 5, 0}, {137, 10, 7}, {137, 0, 0}, {137, 60, 0}};
    for (const Case& c : cases) EXPECT_EQ(RarityUI::LastBandBase(c.power, c.lines), c.base) << c.power << "/" << c.lines;
}

// There is no entry for None, which the icon test relies on to get a hidden image.
ElementData ThreeIcons() {
    ElementData data;
    data.elementImages = {{ElementData::ElementType::Rock, "rock"},
                          {ElementData::ElementType::Shears, "scissors"},
                          {ElementData::ElementType::Paper, "paper"}};
    return data;
}

// Builds the whole panel hierarchy by hand, so no scene or prefab is needed. The panel is given
// the addresses of rarities and elements, and the characters are made with that of item, so all
// three are members that last through the test.
class RarityRevealTest : public testsupport::EngineTest {
protected:
    RarityData rarities = SixColours();
    ElementData elements = ThreeIcons();
    InventoryItemData item;
    RarityUI* panel = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> bursts;

    void SetUp() override {
        engine.AddSystem<engine::TweenManager>();
        item.type = ItemType::Shark;
        // All three parts of a test character use this item, so the average is 30 again and the
        // power is 30 times the rarity factor: 30 for Common, 180 for Mystical.
        item.hp = 30.0f;
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("RarityUI");
        panel = root->AddComponent<RarityUI>();
        panel->rarityData = &rarities;
        panel->elementData = &elements;
        // The waits in the tests are chosen for these times; a longer reveal would need longer
        // waits.
        panel->showTime = 1.0f;
        panel->endPauseTime = 0.2f;
        engine::Transform* content = engine::GameObject::CreateWith<engine::ui::RectTransform>("Content", root->transform())->transform();
        panel->content = content;
        const auto rect = [](const std::string& name, engine::Transform* parent) {
            return static_cast<engine::ui::RectTransform*>(
                engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent)->transform());
        };
        panel->rarityPlanesParrent = rect("Ladder", content);
        // The ladder starts at x = 0 and ends a finished reveal at the target's x = -400, which
        // lets a test tell a completed move from a restored start.
        panel->rarityPlanesParrent->SetAnchoredPosition({0.0f, 100.0f});
        panel->rarityPlanesTargetMovePoint = rect("LadderTarget", content);
        panel->rarityPlanesTargetMovePoint->SetAnchoredPosition({-400.0f, 100.0f});
        panel->namePlaneParrent = rect("NamePlate", content);
        panel->namePlaneText = panel->namePlaneParrent->gameObject()->AddComponent<engine::ui::Text>();
        panel->powerText = rect("Power", content)->gameObject()->AddComponent<engine::ui::Text>();
        panel->elementImage = rect("Element", content)->gameObject()->AddComponent<engine::ui::Image>();
        // Bands are added in rarity order, so an index into parts is also the rarity's number.
        // Lit() and Segments() depend on that.
        for (int i = 0; i < RarityData::RarityCount; ++i) {
            engine::ui::RectTransform* bandRoot = rect("Band" + std::to_string(i), panel->rarityPlanesParrent.Get());
            RarityUI::RarityKeyValue band;
            band.key = static_cast<R>(i);
            band.bg = rect("Bg", bandRoot);
            band.rarityText = rect("Label", bandRoot);
            for (int j = 0; j < 5; ++j) {
                engine::ui::RectTransform* line = rect("Line" + std::to_string(j), bandRoot);
                // The segment's transform and its coloured image belong to the same object.
                band.linePart.emplace_back(line);
                band.coloredLinePart.emplace_back(line->gameObject()->AddComponent<engine::ui::Image>());
            }
            panel->parts.push_back(band);
        }
        for (int i = 0; i < 2; ++i)
            bursts.emplace_back(engine::GameObject::Create("Burst", content)->AddComponent<engine::ParticleSystem>());
        // The panel and the fixture refer to the same two particle systems, so a test can ask
        // whether the panel has started them.
        panel->connectedParticles = bursts;
    }

    std::shared_ptr<BattleCharacterData> Character(R rarity, const std::string& name) {
        auto data = std::make_shared<BattleCharacterData>();
        data->Init(MergeCharacterData().Init(name, &item, &item, &item, rarities.GetRarity(rarity), {}, {}));
        return data;
    }
    // how many segments of a band show the colour
    int Segments(int band, R colour) const {
        int count = 0;
        // Counts by colour alone, so a filled segment is counted under the next rarity and an
        // unfilled one under the band's own.
        for (const auto& image : panel->parts[static_cast<size_t>(band)].coloredLinePart)
            if (Near(image->color, rarities.GetRarity(colour).color)) ++count;
        return count;
    }
    bool Lit(int band) const { return panel->parts[static_cast<size_t>(band)].bg->gameObject()->activeSelf(); }
};

TEST_F(RarityRevealTest, CommonLightsOnlyItsBandAndFillsSomeSegments) {
    panel->Show(Character(R::Common, "Bob"));  // power 30: 3 + (1..4) segments, at most 5
    Seconds(5.0);
    EXPECT_TRUE(Lit(0));
    for (int band = 1; band < 6; ++band) EXPECT_FALSE(Lit(band));
    // A filled segment takes the colour of the next rarity, here Uncommon, and the rest stay
    // Common. The exact number is random, so only its range is checked.
    const int filled = Segments(0, R::Uncommon);
    EXPECT_GE(filled, 4);
    EXPECT_LE(filled, 5);
    EXPECT_EQ(Segments(0, R::Common), 5 - filled);
    for (int band = 1; band < 6; ++band) EXPECT_EQ(Segments(band, static_cast<R>(band)), 5) << "untouched";
    for (const auto& burst : bursts) EXPECT_FALSE(burst->isPlaying()) << "no connected bursts for Common";
    EXPECT_EQ(panel->powerText->text, "30");
    EXPECT_EQ(panel->namePlaneText->text, "Bob");
    // The ladder has arrived at its target, and the name plate is back at its normal scale.
    EXPECT_EQ(panel->rarityPlanesParrent->anchoredPosition(), glm::vec2(-400.0f, 100.0f));
    EXPECT_FLOAT_EQ(panel->namePlaneParrent->localScale().x, 1.0f);
}

TEST_F(RarityRevealTest, MysticalClimbsEveryBand) {
    panel->Show(Character(R::Mystical, "Max"));  // power 180
    Seconds(8.0);
    EXPECT_TRUE(Lit(5));
    // Each band passed on the way ends completely filled but no longer lit, so only the last one
    // stays on.
    for (int band = 0; band < 5; ++band) {
        EXPECT_FALSE(Lit(band));
        EXPECT_EQ(Segments(band, static_cast<R>(band + 1)), 5) << "band " << band << " fills with the next colour";
    }
    EXPECT_EQ(Segments(5, R::Mystical), 5) << "no rarity above: the last colour";
    EXPECT_EQ(panel->powerText->text, "180");
    EXPECT_EQ(panel->namePlaneText->text, "Max");
}

TEST_F(RarityRevealTest, ANewRevealReplacesTheRunningOne) {
    panel->Show(Character(R::Legendary, "Alexandra"));
    // By now bands may be lit or recoloured, and the second Show has to undo that. Otherwise the
    // Common reveal would end with traces of the Legendary one on the bands above its own.
    Seconds(1.0);  // in the middle of the climb
    panel->Show(Character(R::Common, "Zed"));
    Seconds(6.0);
    EXPECT_EQ(panel->namePlaneText->text, "Zed");
    EXPECT_EQ(panel->powerText->text, "30");
    for (int band = 1; band < 6; ++band) {
        EXPECT_FALSE(Lit(band));
        EXPECT_EQ(Segments(band, static_cast<R>(band)), 5) << "band " << band << " back to its own colour";
    }

    // the same when the first reveal is already typing its name
    panel->Show(Character(R::Common, "Alexandra"));
    Seconds(2.3);
    // Makes sure that typing has really begun, as the second Show would otherwise not interrupt
    // it. Letters of the long name that were still to come must not end up in the short one.
    ASSERT_FALSE(panel->namePlaneText->text.empty());
    panel->Show(Character(R::Common, "Zed"));
    Seconds(6.0);
    EXPECT_EQ(panel->namePlaneText->text, "Zed");
}

TEST_F(RarityRevealTest, TheNameIsTypedOneLetterAtATime) {
    panel->Show(Character(R::Common, "小明"));
    std::vector<std::string> typed;
    // Samples the text after each frame and keeps it only when it has changed. Each of these
    // characters is several bytes long, so typing by bytes would add broken strings to the list.
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        const std::string& text = panel->namePlaneText->text;
        if (!text.empty() && (typed.empty() || typed.back() != text)) typed.push_back(text);
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"小", "小明"}));
}

TEST_F(RarityRevealTest, TheElementIconIsThatOfTheBodyItemsElement) {
    struct Case {
        ElementData::ElementType element;
        std::shared_ptr<engine::ui::Sprite> icon;
    };
    const Case cases[] = {
        {ElementData::ElementType::Rock, engine::ui::Sprites::ElementRock()},
        {ElementData::ElementType::Shears, engine::ui::Sprites::ElementShears()},
        {ElementData::ElementType::Paper, engine::ui::Sprites::ElementPaper()},
        {ElementData::ElementType::None, nullptr},
    };
    for (const Case& c : cases) {
        // Set before Character() computes the battle data from the item.
        item.element = c.element;
        panel->Show(Character(R::Rare, "Eve"));
        Frames(1);
        // Compares pointers, so the panel must show the very sprite that Sprites returns. For None
        // the sprite is null and the image object is switched off.
        EXPECT_EQ(panel->elementImage->sprite, c.icon) << static_cast<int>(c.element);
        EXPECT_EQ(panel->elementImage->gameObject()->activeSelf(), c.icon != nullptr) << static_cast<int>(c.element);
    }
}

TEST_F(RarityRevealTest, AnEmptyNameLeavesThePlateEmpty) {
    panel->Show(Character(R::Uncommon, ""));
    // With no letters to type, the reveal must still run to its end and leave the Uncommon band
    // lit.
    Seconds(6.0);
    EXPECT_EQ(panel->namePlaneText->text, "");
    EXPECT_TRUE(Lit(1));
}

TEST_F(RarityRevealTest, HideRightAfterShowClosesThePanelWithTheLadderAtItsStart) {
    panel->Show(Character(R::Epic, "Ann"));
    Frames(1);
    panel->Hide();
    // Long enough for anything left of the reveal to show itself: it must not reopen the panel,
    // move the ladder or write the texts again.
    Seconds(3.0);
    EXPECT_FALSE(panel->content->gameObject()->activeSelf());
    EXPECT_FALSE(panel->elementImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->rarityPlanesParrent->anchoredPosition(), glm::vec2(0.0f, 100.0f));
    EXPECT_EQ(panel->powerText->text, "");
    EXPECT_EQ(panel->namePlaneText->text, "");
}

}  // namespace
