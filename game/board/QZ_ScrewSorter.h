#pragma once
// The difficulty orders of the screw list and its grouping into toolbox sets.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewSorter : public InstanceOF<QZ_ScrewSorter> {
public:
    using ScrewList = std::vector<ke::Ref<QZ_ScrewController>>;

    std::vector<ScrewList> setsForToolbox;

    // Permutations in place; fixed, level-independent, chosen by difficulty.
    static void DifficultyEasy(ScrewList& screwList);
    static void DifficultyMedium(ScrewList& screwList);
    static void DifficultyHard(ScrewList& screwList);
    // Sets of three in list order, a shorter last set of its own.
    void CreateSets(const ScrewList& tempScrewList);
    void Output_ToolBoxSets();

    // The permutations on plain positions, for anything that orders like screws.
    template <class T> static void Easy(std::vector<T>& v);
    template <class T> static void Medium(std::vector<T>& v);
    template <class T> static void Hard(std::vector<T>& v);

private:
    template <class T> static void MediumBlocks(std::vector<T>& v);
};

template <class T> void QZ_ScrewSorter::Easy(std::vector<T>& v) {
    int n = static_cast<int>(v.size());
    for (int i = 2; i - 1 < n; i += 5)
        if (i + 3 <= n) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(i + 2)]);
}

template <class T> void QZ_ScrewSorter::MediumBlocks(std::vector<T>& v) {
    int n = static_cast<int>(v.size());
    for (int i = 1; i < n; i += 6) {
        if (i + 6 > n) continue;
        std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(i + 5)]);
        std::swap(v[static_cast<size_t>(i + 2)], v[static_cast<size_t>(i + 4)]);
    }
}

template <class T> void QZ_ScrewSorter::Medium(std::vector<T>& v) {
    if (v.size() < 6) {
        Easy(v);
        return;
    }
    MediumBlocks(v);
}

template <class T> void QZ_ScrewSorter::Hard(std::vector<T>& v) {
    if (v.size() < 6) {
        Medium(v);
        return;
    }
    int n = static_cast<int>(v.size());
    for (int i = 0; i < n; i += 2)
        if (i + 1 < n) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(i + 1)]);
    MediumBlocks(v);
}

}  // namespace kelvorn
