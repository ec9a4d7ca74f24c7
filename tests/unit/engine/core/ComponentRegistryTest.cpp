/*
 * Checks that a component registry walks its members in creation order, however they joined, and
 * that members may join and leave while a walk is under way. The fixture makes each part on a new
 * object, and a part is no member until a test adds it. Walk copies what ForEach visits into a
 * vector, so that a test compares whole sequences at once.
 */
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

struct Part : engine::Component {};

class ComponentRegistryTest : public testsupport::EngineTest {
protected:
    engine::ComponentRegistry<Part> registry;

    Part* MakePart() { return engine::GameObject::Create("part")->AddComponent<Part>(); }
    std::vector<Part*> Walk() {
        std::vector<Part*> walked;
        registry.ForEach([&](Part* p) { walked.push_back(p); });
        return walked;
    }
};

TEST_F(ComponentRegistryTest, MembersStayInCreationOrderWhateverOrderTheyJoinIn) {
    Part* a = MakePart();
    Part* b = MakePart();
    Part* c = MakePart();
    Part* laterOnA = a->gameObject()->AddComponent<Part>();  // after a, before the next object
    // The second add of a changes nothing: five adds give four members.
    for (Part* p : {c, b, laterOnA, a, a}) registry.Add(p);
    EXPECT_EQ(Walk(), (std::vector<Part*>{a, laterOnA, b, c}));
    registry.Remove(b);
    registry.Remove(a);
    registry.Add(b);
    EXPECT_EQ(Walk(), (std::vector<Part*>{laterOnA, b, c}));
    EXPECT_EQ(registry.Members(), (std::vector<Part*>{laterOnA, b, c}));
    EXPECT_EQ(registry.size(), 3u);
}

TEST_F(ComponentRegistryTest, AWalkSkipsWhoLeavesAndWalksWhoJoinsFromTheNextWalkOn) {
    Part* a = MakePart();
    Part* b = MakePart();
    Part* c = MakePart();
    Part* d = MakePart();
    for (Part* p : {a, b, c}) registry.Add(p);
    std::vector<Part*> walked;
    std::vector<Part*> membersDuringTheWalk;
    registry.ForEach([&](Part* p) {
        walked.push_back(p);
        if (p != a) return;
        registry.Remove(b);
        registry.Add(d);
        registry.Remove(c);  // leaves and joins again within the walk
        registry.Add(c);
        membersDuringTheWalk = registry.Members();
    });
    // b and c come after a and left before their turn. c is back as a member but, like d, is first
    // visited by the next walk.
    EXPECT_EQ(walked, (std::vector<Part*>{a}));
    EXPECT_EQ(membersDuringTheWalk, (std::vector<Part*>{a, c, d}));
    EXPECT_EQ(Walk(), (std::vector<Part*>{a, c, d}));
}

TEST_F(ComponentRegistryTest, ManyLeavingKeepTheRestInOrder) {
    std::vector<Part*> parts, kept;
    for (int i = 0; i < 100; ++i) parts.push_back(MakePart());
    for (Part* p : parts) registry.Add(p);
    // Indices 0, 3, 6 up to 99 stay, which is 34 parts, while 66 leave from between them.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i % 3 == 0)
            kept.push_back(parts[i]);
        else
            registry.Remove(parts[i]);
    }
    EXPECT_EQ(Walk(), kept);
    EXPECT_EQ(registry.size(), kept.size());
}

}  // namespace
