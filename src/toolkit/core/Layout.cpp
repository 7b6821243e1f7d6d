// Align arithmetic for alTop, alBottom and alClient.
#include "Layout.h"

#include <algorithm>
#include <numeric>

namespace {

// Returns positions, not items, in ascending order, so callers can sort them and still write each
// rectangle to its item's own slot.
std::vector<std::size_t> IndicesOf(std::span<const TAlignItem> Items, TAlign Align) {
  std::vector<std::size_t> Indices;
  for (std::size_t Index = 0; Index < Items.size(); ++Index)
    if (Items[Index].Align == Align) Indices.push_back(Index);
  return Indices;
}

} // namespace

// The result runs parallel to Items. It starts as a copy of the current bounds, so whatever no
// later step places stays where it was.
std::vector<TRect> AlignControls(int ClientWidth, int ClientHeight, std::span<const TAlignItem> Items) {
  std::vector<TRect> Result;
  for (const TAlignItem& Item : Items)
    Result.push_back(Item.Bounds);

  int Top = 0;
  auto Tops = IndicesOf(Items, alTop);
  // Items with equal tops keep their order in Items, so repeated layouts do not swap them.
  std::stable_sort(Tops.begin(), Tops.end(),
                   [&](std::size_t A, std::size_t B) { return Items[A].Bounds.Top < Items[B].Bounds.Top; });
  for (const std::size_t Index : Tops) {
    Result[Index] = {0, Top, ClientWidth, Items[Index].Bounds.Height};
    Top += Items[Index].Bounds.Height;
  }

  int Bottom = ClientHeight;
  auto Bottoms = IndicesOf(Items, alBottom);
  std::stable_sort(Bottoms.begin(), Bottoms.end(), [&](std::size_t A, std::size_t B) {
    return Items[A].Bounds.Bottom() > Items[B].Bounds.Bottom();
  });
  for (const std::size_t Index : Bottoms) {
    // Bottom is the upper edge of the stack so far, so the height comes off before placing: from
    // 300, a height of 20 gives a top of 280.
    Bottom -= Items[Index].Bounds.Height;
    Result[Index] = {0, Bottom, ClientWidth, Items[Index].Bounds.Height};
  }

  // With a height of 300, 40 taken above and 60 below, the client item gets top 40 and height 200;
  // several client items would all get this same rectangle.
  if (Bottom - Top > 0)
    for (const std::size_t Index : IndicesOf(Items, alClient))
      Result[Index] = {0, Top, ClientWidth, Bottom - Top};
  return Result;
}

int VerticalScrollRange(std::span<const TAlignItem> Items) {
  // Summed in long long and capped before the cast, so large heights cannot overflow int.
  const long long Range =
      std::accumulate(Items.begin(), Items.end(), 0LL, [](long long Sum, const TAlignItem& Item) {
        return Item.Align == alBottom ? Sum + Item.Bounds.Height : Sum;
      });
  return static_cast<int>(std::min<long long>(Range, MaxCoordinate));
}
