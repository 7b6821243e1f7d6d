// Align arithmetic: stacking order, the client remainder and the scroll range.
#include "core/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The main window's aligned children as defined: banner, lower panel, upper panel, output area.
const TAlignItem Window[] = {
    {alTop, {0, 0, 432, 29}},
    {alBottom, {0, 252, 432, 41}},
    {alBottom, {0, 216, 432, 36}},
    {alClient, {0, 29, 432, 187}},
};

} // namespace

TEST(Layout, StacksAndGivesTheRestToTheClient) {
  const struct {
    int Width, Height;
    TRect Panel1, Panel2, Client;
  } Cases[] = {
      {432, 293, {0, 252, 432, 41}, {0, 216, 432, 36}, {0, 29, 432, 187}},
      {600, 400, {0, 359, 600, 41}, {0, 323, 600, 36}, {0, 29, 600, 294}},
      {432, 107, {0, 66, 432, 41}, {0, 30, 432, 36}, {0, 29, 432, 1}},
      {300,
       106,
       {0, 65, 300, 41},
       {0, 29, 300, 36},
       {0, 29, 432, 187}}, // nothing left: client keeps its bounds
      {432, 80, {0, 39, 432, 41}, {0, 3, 432, 36}, {0, 29, 432, 187}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Width << 'x' << Case.Height);
    const auto Bounds = AlignControls(Case.Width, Case.Height, Window);
    EXPECT_EQ(Bounds[0], (TRect{0, 0, Case.Width, 29}));
    EXPECT_EQ(Bounds[1], Case.Panel1);
    EXPECT_EQ(Bounds[2], Case.Panel2);
    EXPECT_EQ(Bounds[3], Case.Client);
  }
}

TEST(Layout, LowerStoredBottomEdgeGoesLowestWhateverTheOrder) {
  const TAlignItem Reversed[] = {{alBottom, {0, 216, 432, 36}}, {alBottom, {0, 252, 432, 41}}};
  const auto Bounds = AlignControls(432, 293, Reversed);
  EXPECT_EQ(Bounds[1].Top, 252);
  EXPECT_EQ(Bounds[0].Top, 216);
}

// The scroll range is the least height at which every bottom-aligned item shows whole: laid out at
// that height none starts above the top edge, at one pixel less one does. Top-aligned and unaligned
// items do not count: the bottom ones move up over them.
TEST(Layout, ScrollRangeIsTheLeastHeightShowingEveryBottomItem) {
  const std::vector<TAlignItem> Layouts[] = {
      {std::begin(Window), std::end(Window)},
      {{alBottom, {0, 0, 50, 5}}},
      {{alNone, {0, 0, 50, 90}},
       {alBottom, {0, 90, 50, 30}},
       {alTop, {0, 0, 50, 12}},
       {alBottom, {0, 60, 50, 1}}},
      {{alTop, {0, 0, 50, 20}}, {alClient, {0, 20, 50, 40}}},
  };
  for (const auto& Items : Layouts) {
    SCOPED_TRACE(Items.size());
    const int Range = VerticalScrollRange(Items);
    const auto HighestBottomItem = [&](int Height) {
      const auto Bounds = AlignControls(50, Height, Items);
      int Top = Height;
      for (std::size_t Index = 0; Index < Items.size(); ++Index)
        if (Items[Index].Align == alBottom) Top = std::min(Top, Bounds[Index].Top);
      return Top;
    };
    EXPECT_EQ(HighestBottomItem(Range), 0);
    if (Range > 0) {
      EXPECT_LT(HighestBottomItem(Range - 1), 0);
    }
  }
}
