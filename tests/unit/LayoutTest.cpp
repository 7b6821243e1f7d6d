// Align arithmetic: stacking order, the client remainder and the scroll range.
#include "core/Layout.h"

#include <gtest/gtest.h>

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

TEST(Layout, ScrollRangeIsTheBottomPanelsHeight) {
  EXPECT_EQ(VerticalScrollRange(Window), 77);
}
