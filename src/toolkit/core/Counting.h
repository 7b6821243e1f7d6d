// Hooks of the counting build (bench/counting, the win32-counting preset): how often the toolkit's
// window procedure is entered, how deep those entries nest, and how often the core asks whether a box
// is open. Every other build compiles them to nothing.
#pragma once

#ifdef QUORVIX_COUNTING
// One entry into the window procedure, for as long as it stands.
class TCountedEntry {
public:
  TCountedEntry(void* Window, unsigned Message);
  ~TCountedEntry();
  TCountedEntry(const TCountedEntry&) = delete;
  TCountedEntry& operator=(const TCountedEntry&) = delete;
};
void CountBoxQuestion();
#else
class TCountedEntry {
public:
  TCountedEntry(void*, unsigned) {}
};
inline void CountBoxQuestion() {}
#endif
