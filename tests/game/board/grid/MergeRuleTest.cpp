/*
 * Checks which pairs of items may merge and what the merge yields. A table drives MergeRule
 * directly with plain data and state flags, without a board. The later tests then put effects on
 * real item views and check that CanMergeWith reaches the same decisions. Dragged and target sides
 * are not interchangeable, so the order of arguments matters throughout.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "game/board/grid/MergeRule.h"
#include "game/board/items/ItemData.h"
#include "tests/game/support/BoardFixture.h"

namespace {

// a1 and b1 both lead to a2; a3 ends its chain.
struct Chain {
    // The links point at members of the same object, so a copied Chain would still lead into the
    // one it was copied from.
    ItemData a1, a2, a3, b1;
    Chain() {
        a1.nextLevelItem = &a2;
        b1.nextLevelItem = &a2;
        a2.nextLevelItem = &a3;
    }
};

enum class State { Clean, Bubbled, Frozen, Dusty };

MergeSide Side(ItemData& data, State state) {
    // The flags are filled by position: bubbled, frozen, dusty. The side keeps the address of
    // data, which must therefore outlive it.
    return {&data, state == State::Bubbled, state == State::Frozen, state == State::Dusty};
}

struct RuleCase {
    const char* name;
    // Pointers to members let the constant table name an item before any Chain exists; each test
    // applies them to its own chain.
    ItemData Chain::*dragged;
    State draggedState;
    ItemData Chain::*target;
    State targetState;
    bool merges;
    ItemData Chain::*result;  // what lands in the target's cell when they merge
};

// Clean pairs need the same next item, and it must exist: a1 and b1 both give a2, while two a3
// have none. A frozen or dusty target asks for the very same item and gives it back unchanged, so
// there a3 onto a3 works. Dusty items may be dragged only onto a frozen twin; a bubble on either
// side rules the merge out.
const RuleCase kRuleCases[] = {
    {"twins merge into the next item", &Chain::a1, State::Clean, &Chain::a1, State::Clean, true, &Chain::a2},
    {"different items with one next item merge", &Chain::a1, State::Clean, &Chain::b1, State::Clean, true,
     &Chain::a2},
    {"items with different next items do not", &Chain::a1, State::Clean, &Chain::a2, State::Clean, false,
     nullptr},
    {"twins at the end of a chain do not", &Chain::a3, State::Clean, &Chain::a3, State::Clean, false,
     nullptr},
    {"a bubbled item is never dragged into a merge", &Chain::a1, State::Bubbled, &Chain::a1, State::Clean,
     false, nullptr},
    {"a bubbled target takes no merge", &Chain::a1, State::Clean, &Chain::a1, State::Bubbled, false, nullptr},
    {"a frozen item cannot be dragged into a merge", &Chain::a1, State::Frozen, &Chain::a1, State::Clean,
     false, nullptr},
    {"onto a frozen twin keeps the level", &Chain::a1, State::Clean, &Chain::a1, State::Frozen, true,
     &Chain::a1},
    {"onto a frozen item of another kind does not", &Chain::a1, State::Clean, &Chain::b1, State::Frozen,
     false, nullptr},
    {"onto a dusty twin keeps the level", &Chain::a1, State::Clean, &Chain::a1, State::Dusty, true,
     &Chain::a1},
    {"onto a dusty item of another kind does not", &Chain::a1, State::Clean, &Chain::b1, State::Dusty, false,
     nullptr},
    {"a dusty item cannot be dragged into a merge", &Chain::a1, State::Dusty, &Chain::a1, State::Clean, false,
     nullptr},
    {"dusty onto a frozen twin keeps the level", &Chain::a1, State::Dusty, &Chain::a1, State::Frozen, true,
     &Chain::a1},
    {"dusty onto dusty does not", &Chain::a1, State::Dusty, &Chain::a1, State::Dusty, false, nullptr},
    {"a dusty twin at the end of a chain still takes its twin", &Chain::a3, State::Clean, &Chain::a3,
     State::Dusty, true, &Chain::a3},
};

class MergeRuleClauses : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MergeRuleClauses, DecideAndGiveTheResult) {
    const RuleCase& c = GetParam();
    Chain chain;
    const MergeSide dragged = Side(chain.*c.dragged, c.draggedState);
    const MergeSide target = Side(chain.*c.target, c.targetState);
    EXPECT_EQ(MergeRule::CanMerge(dragged, target), c.merges);
    // Rows that do not merge hold a null member pointer, which must not be applied to the chain.
    if (c.merges) {
        EXPECT_EQ(MergeRule::Result(dragged, target), &(chain.*c.result));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MergeRuleClauses, ::testing::ValuesIn(kRuleCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores here, so "twins merge into the next
    // item" becomes twins_merge_into_the_next_item. Names must stay unique after the replacement.
    std::string name = info.param.name;
    for (char& ch : name) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
});

// The view reads its state from the roles of its effects.
class ItemViewMergeRule : public board_test::BoardFixture {};

TEST_F(ItemViewMergeRule, AViewNeverMergesWithItself) {
    ItemControllerBase* item = Spawn(a1, {0, 0});
    // The item has a next level and equals itself in data, so the pair rule alone would allow
    // this; the view has to compare identities.
    EXPECT_FALSE(item->CanMergeWith(*item));
}

TEST_F(ItemViewMergeRule, EffectsGiveTheStates) {
    ItemControllerBase* dragged = Spawn(a1, {0, 0});
    ItemControllerBase* target = Spawn(a1, {1, 0});
    EXPECT_TRUE(dragged->CanMergeWith(*target));

    target->AddEffect(std::make_unique<board_test::ProbeEffect>(EffectMergeRole::Frozen));
    EXPECT_TRUE(dragged->CanMergeWith(*target));
    // The same pair the other way round: the frozen item would now be the dragged one, which is
    // refused.
    EXPECT_FALSE(target->CanMergeWith(*dragged));

    dragged->AddEffect(std::make_unique<board_test::OtherProbeEffect>());
    EXPECT_TRUE(dragged->CanMergeWith(*target)) << "an effect with no part in merges changes nothing";

    // The frozen effect comes off first, so the refusal below is due to the bubble alone.
    target->RemoveEffect<board_test::ProbeEffect>();
    target->AddEffect(std::make_unique<board_test::ProbeEffect>(EffectMergeRole::Bubble));
    EXPECT_FALSE(dragged->CanMergeWith(*target));
}

}  // namespace
