// Segmentation of demand: the researched values of a run split into three equal ranges, and the
// demand of each range.
#pragma once
#include "klint/model/research_history.h"
#include "klint/model/research_run.h"

namespace klint {

enum class SegmentationOutcome {
    computed,  // the values are stored for the current block
    refused,   // fewer than three turns or an empty range: show the refusal text
};

struct Segmentation {
    SegmentationOutcome outcome = SegmentationOutcome::refused;
    SegmentValues values = {SEGMENT_NONE, SEGMENT_NONE, SEGMENT_NONE};  // low, middle, high
};

// The answer no to the continue question: computes the segmentation of the run and stores it in
// segmentation[currentBlock]; a refusal leaves the table as it is.
Segmentation ResearchSegment(const ResearchRun& run, ResearchHistory& history);

// The refusal: window 3 cleared, the lines at (15, 2) and (15, 3) in colour 7 on background 5,
// high intensity.
extern const char SEGMENTATION_MSG_REFUSED_1[];  // "КОЛИЧЕСТВО  ИССЛЕДОВАНИЙ  НЕ  ПОЗВОЛЯЕТ"
extern const char SEGMENTATION_MSG_REFUSED_2[];  // "    ПРОВЕСТИ  СЕГМЕНТАЦИЮ  СПРОСА"

}  // namespace klint
