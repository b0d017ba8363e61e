// Random taps and drags on a level resumed from a save late in its walkthrough:
// no crash, and after every burst of input the lock is off again.
#include <ostream>
#include <random>
#include <set>

#include "support/random_input.h"
#include "support/resumed_level.h"

namespace {

using testsupport::family;

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct DeepSave {
  int level;
  const char* scene;
  std::vector<std::string> flags;
  std::vector<int> items;
};

// Names a row in the test list.
void PrintTo(const DeepSave& save, std::ostream* os) {
  *os << "level " << save.level << " at " << save.scene;
}

const DeepSave kSaves[] = {
    // Everything up to the Rocket done, the Rocket and the Tessaloop's key still to use.
    {12,
     "zoom24",
     joined({{"cluea", "clueb", "cluec", "clued"},
             family("puzzlesolved", 1, 6),
             family("open", 1, 12),
             family("star_hitted", 1, 4),
             {"clue_seen3", "allstar_hitted", "paste_hitted", "brush_hitted", "cloth_hitted1",
              "cloth_hitted2", "readyknife_hitted", "lever_hitted1", "lever_hitted2", "rocket_taken",
              "box_taken", "paper_taken", "shoe_taken", "readyknife_taken"}}),
     {18, 13, 14}},
    // At the chest with its three buttons in hand; the chest and the wish still to do.
    {13,
     "zoom23",
     joined(
         {family("puzzlesolved", 1, 6),
          {"clue_seen1", "clue_seen2", "clue_seen4"},
          family("open", 1, 6),
          {"readyglass_hitted", "glass_hitted", "tool_hitted", "hammer_hitted", "stone_hitted", "key_hitted"},
          family("sword_hitted", 1, 2),
          family("weight_hitted", 1, 4),
          family("coin_taken", 1, 4),
          {"tool_taken", "hammer_taken", "cluepaper_taken", "book_taken", "key_taken", "glass_taken",
           "readyglass_taken", "stone_taken"},
          family("sword_taken", 1, 2),
          family("weight_taken", 1, 4),
          family("button_taken", 1, 3)}),
     {19, 21, 16}},
    // At the red panel with its four buttons in hand; the panel and the door's key still to do.
    {14,
     "zoom25",
     joined({family("puzzlesolved", 1, 7),
             {"order_seen", "clue_seen1", "clue_seen2", "clue_seen3", "clue_seen4", "clue_seen6"},
             family("open", 1, 4),
             family("dress_hitted", 1, 6),
             family("button_hitted", 1, 3),
             family("syrup_hitted", 1, 3),
             {"alldress_hitted", "allbutton_hitted", "sdriver_hitted", "hacksaw_hitted", "pic_taken",
              "clue_taken1", "sdriver_taken", "flask_taken", "hacksaw_taken"},
             family("dress_taken", 1, 6),
             family("button_taken", 1, 3),
             family("syrup_taken", 1, 3),
             family("abut_taken", 1, 4)}),
     {12, 18, 19, 20}},
    // At the doll stand with the five dolls in hand; the stand and the lever still to do.
    {15,
     "zoom22",
     joined({family("puzzlesolved", 1, 7),
             {"clue_seen3", "clue_seen4", "clue_seen5", "clue_seen5a", "clue_seen6", "clue_seen7"},
             family("open", 1, 2),
             family("magnet_hitted", 1, 2),
             family("coin_hitted", 1, 5),
             {"duster_hitted", "piece_hitted", "plug_hitted", "magnet_taken", "paper_taken1", "paper_taken2",
              "duster_taken", "plug_taken", "piggybank_taken"},
             family("doll_taken", 1, 5),
             family("clue_taken", 1, 4),
             family("coin_taken", 1, 5)}),
     {18, 6, 15, 13, 17}},
    // At the exit lock with both keys in hand; only the way out still to do.
    {16,
     "zoom24",
     joined({family("puzzlesolved", 1, 4),
             {"puzzlesolved6", "puzzlesolved7", "clue_seen6", "clue_seen7", "open1", "open2", "open3",
              "open4", "open6", "open7"},
             {"ladder_hitted", "noodles_hitted", "cloth_hitted", "hammer_hitted", "handle_hitted",
              "key_hitted1", "allpuzzle_hitted", "alldice_hitted", "clue_hitted", "needle_hitted"},
             family("puzzle_hitted", 1, 4),
             family("dice_hitted", 1, 2),
             {"noodles_taken", "plate_taken", "cloth_taken", "hammer_taken", "handle_taken",
              "crushedpaper_taken", "ladder_taken", "badge_taken", "balloon_taken", "clock_taken",
              "box_taken", "pot_taken", "needle_taken"},
             family("dice_taken", 1, 2),
             family("key_taken", 1, 3),
             family("puzzle_taken", 1, 4),
             family("clue_taken", 1, 2)}),
     {21, 22}},
    // At the bulb board with the four bulbs in hand; the board, the last safe and the door still to do.
    {17,
     "zoom25",
     joined({family("puzzlesolved", 1, 7),
             {"clue_seen1", "clue_seen5", "clue1", "clue2", "clue3", "aclue1", "aclue2"},
             family("open", 1, 3),
             family("button_taken", 1, 4),
             {"star_taken", "key_taken1", "hammer_taken", "clue_taken1", "clue_taken2", "remote_taken",
              "lever_taken", "star_hitted", "key_hitted1", "lever_hitted", "hammer_hitted", "remote_hitted",
              "allbutton_hitted"},
             family("bulb_taken", 1, 4),
             family("button_hitted", 1, 4)}),
     {10, 12, 14, 15}},
    // At the switch panel with its clue paper in hand; the panel and the way out still to do.
    {18,
     "zoom22",
     joined({family("puzzlesolved", 1, 6),
             {"clue_seen5", "clue_seen7", "clue_seen2", "clue1", "clue2", "hint_seen"},
             family("dress_hitted", 1, 4),
             family("coin_hitted", 1, 6),
             {"alldress_hitted", "allcoin_hitted", "magnifier_hitted", "blade_hitted"},
             family("open", 1, 5),
             {"open8"},
             family("tshirt_taken", 1, 4),
             family("clue_taken", 1, 3),
             family("dress_taken", 1, 4),
             family("coin_taken", 1, 6),
             {"shoe_taken", "box_taken", "magnifier_taken", "picture_taken", "blade_taken", "puzzle_taken",
              "bag_taken"}}),
     {19}},
};

class DeepSaveSoak : public testsupport::ResumedLevel, public ::testing::WithParamInterface<DeepSave> {
 protected:
  DeepSaveSoak() : ResumedLevel(GetParam().level) {}
};

TEST_P(DeepSaveSoak, RandomInputNeverLeavesTheLockOn) {
  const DeepSave& save = GetParam();
  resume(save.scene, save.flags, save.items);
  std::mt19937 rng(static_cast<unsigned>(save.level) * 101u);
  std::set<std::string> visited;
  for (int burst = 0; burst < 8 && runtime_->loader().loaded() == level_; ++burst) {
    for (int event = 0; event < 250; ++event) {
      if (!testsupport::randomAction(*runtime_, *root_, rng)) break;
      if (runtime_->loader().loaded() == level_) visited.insert(probe_->sceneLabel());
    }
    advance(10000);
    if (runtime_->loader().loaded() != level_) break;  // played out to its end
    EXPECT_TRUE(game_->mouseChildren)
        << "input still locked 10 s after burst " << burst << ", at " << probe_->sceneLabel();
    EXPECT_NE(probe_->flag("locked").value_or("false"), "true") << "burst " << burst;
  }
  // The input went somewhere: several scenes were seen.
  EXPECT_GT(visited.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Levels, DeepSaveSoak, ::testing::ValuesIn(kSaves),
                         [](const auto& row) { return "level" + std::to_string(row.param.level); });

}  // namespace
