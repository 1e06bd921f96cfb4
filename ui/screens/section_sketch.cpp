#include "ui/screens/section_sketch.h"

#include <string_view>

namespace screens {

namespace {

constexpr int kWhite = 15;
constexpr int kBlack = 0;

// One line item: from (x1, y1) to (x2, y2) in twips of Pic1.
struct LineItem {
    const char* array;
    int index;
    int x1, y1, x2, y2;
};

// The outer wall faces are at x = 1950 and 4950, the inner faces at 2100
// and 4800, the partition between 3375 and 3525; the caisson top at
// y = 2400, the lid between 2475 and 2550, the bottom slab between 4500 and
// 4650. The seaward side is on the left; a footing projects from 1950 to
// 1575 on the left and from 4950 to 5325 on the right.
const LineItem kItems[] = {
    // The outline: walls, superstructure, haunches, lid, slab.
    {"Line0", 0, 2025, 1575, 2025, 2400},  {"Line0", 1, 1950, 2400, 1950, 4425},
    {"Line0", 2, 1950, 4650, 4950, 4650},  {"Line0", 3, 4950, 2400, 4950, 4425},
    {"Line0", 4, 4875, 1875, 4875, 2400},  {"Line0", 5, 2850, 1875, 4875, 1875},
    {"Line0", 6, 2325, 1575, 2850, 1875},  {"Line0", 7, 2025, 1575, 2325, 1575},
    {"Line0", 8, 1950, 2400, 2100, 2400},  {"Line0", 9, 3375, 2400, 3525, 2400},
    {"Line0", 10, 4800, 2400, 4950, 2400}, {"Line0", 11, 2100, 2400, 2100, 4425},
    {"Line0", 12, 2100, 2475, 3375, 2475}, {"Line0", 13, 2130, 2550, 3390, 2550},
    {"Line0", 14, 3375, 4410, 3375, 2385}, {"Line0", 15, 3525, 2400, 3525, 4425},
    {"Line0", 16, 3525, 2475, 4800, 2475}, {"Line0", 17, 3525, 2550, 4800, 2550},
    {"Line0", 18, 4800, 4425, 4800, 2400}, {"Line0", 19, 2100, 4425, 2190, 4515},
    {"Line0", 20, 2175, 4500, 3300, 4500}, {"Line0", 21, 3300, 4500, 3375, 4425},
    {"Line0", 22, 3525, 4425, 3600, 4500}, {"Line0", 23, 3600, 4500, 4725, 4500},
    {"Line0", 24, 4725, 4500, 4800, 4425},
    // The crown of the superstructure, drawn like the caisson top level.
    {"Line100", 0, 2025, 1575, 375, 1575},
    // The caisson top and bottom levels.
    {"Line101", 0, 1950, 2400, 375, 2400},
    {"Line102", 0, 1575, 4650, 375, 4650},
    // The footing outline: wall faces below the footing tops, left footing,
    // right footing.
    {"LineF", 0, 1950, 4425, 1950, 4650},  {"LineF", 1, 4950, 4425, 4950, 4650},
    {"LineF", 2, 1950, 4425, 1575, 4500},  {"LineF", 3, 1575, 4500, 1575, 4650},
    {"LineF", 4, 1575, 4650, 1950, 4650},  {"LineF", 5, 5325, 4500, 4950, 4425},
    {"LineF", 6, 5310, 4500, 5310, 4650},  {"LineF", 7, 4950, 4650, 5325, 4650},
    // Slab-thickness arrows, left room then right room.
    {"Line107", 0, 2775, 4650, 2850, 4725}, {"Line107", 1, 2700, 4725, 2775, 4650},
    {"Line107", 2, 2775, 4650, 2775, 4875}, {"Line107", 3, 2775, 4500, 2850, 4425},
    {"Line107", 4, 2700, 4425, 2775, 4500}, {"Line107", 5, 2775, 4275, 2775, 4500},
    {"Line107", 6, 4200, 4500, 4275, 4425}, {"Line107", 7, 4125, 4425, 4200, 4500},
    {"Line107", 8, 4200, 4275, 4200, 4500}, {"Line107", 9, 4200, 4650, 4200, 4875},
    {"Line107", 10, 4125, 4725, 4200, 4650}, {"Line107", 11, 4200, 4650, 4275, 4725},
    // Footing width arrows, under the left and the right footing.
    {"Line108", 0, 1575, 4800, 1650, 4725}, {"Line108", 1, 1575, 4800, 1650, 4875},
    {"Line108", 2, 1575, 4800, 1950, 4800}, {"Line108", 3, 1875, 4725, 1950, 4800},
    {"Line108", 4, 1875, 4875, 1950, 4800}, {"Line108", 5, 4950, 4800, 5325, 4800},
    {"Line108", 6, 4950, 4800, 5025, 4725}, {"Line108", 7, 4950, 4800, 5025, 4875},
    {"Line108", 8, 5250, 4725, 5325, 4800}, {"Line108", 9, 5250, 4875, 5325, 4800},
    // Footing tip-height arrows.
    {"Line109", 0, 1500, 4500, 1425, 4575}, {"Line109", 1, 1500, 4500, 1575, 4575},
    {"Line109", 2, 1500, 4500, 1500, 4650}, {"Line109", 3, 1425, 4575, 1500, 4650},
    {"Line109", 4, 1500, 4650, 1575, 4575}, {"Line109", 5, 5400, 4500, 5400, 4650},
    {"Line109", 6, 5400, 4500, 5325, 4575}, {"Line109", 7, 5400, 4500, 5475, 4575},
    {"Line109", 8, 5325, 4575, 5400, 4650}, {"Line109", 9, 5400, 4650, 5475, 4575},
    // Footing root-height arrows.
    {"Line110", 0, 1950, 4500, 2025, 4425}, {"Line110", 1, 2025, 4425, 2100, 4500},
    {"Line110", 2, 2025, 4425, 2025, 4650}, {"Line110", 3, 1950, 4575, 2025, 4650},
    {"Line110", 4, 2025, 4650, 2100, 4575}, {"Line110", 5, 4875, 4425, 4950, 4500},
    {"Line110", 6, 4800, 4500, 4875, 4425}, {"Line110", 7, 4800, 4575, 4875, 4650},
    {"Line110", 8, 4875, 4650, 4950, 4575}, {"Line110", 9, 4875, 4425, 4875, 4650},
    // Fill hatching of the left room, the line y = 3990, fill hatching of
    // the right room, the line y = 4140, ballast 1 hatching left and right,
    // ballast 2 hatching.
    {"Line112", 0, 2265, 2565, 2100, 2835},  {"Line112", 1, 2505, 2565, 2115, 3150},
    {"Line112", 2, 2730, 2565, 2115, 3465},  {"Line112", 3, 2955, 2565, 2115, 3825},
    {"Line112", 4, 3180, 2565, 2220, 3990},  {"Line112", 5, 3360, 2610, 2460, 3990},
    {"Line112", 6, 3360, 3000, 2700, 3990},  {"Line112", 7, 3390, 3330, 2940, 3990},
    {"Line112", 8, 3360, 3720, 3150, 3990},  {"Line112", 9, 2100, 3990, 3375, 3990},
    {"Line112", 10, 3540, 3990, 4815, 3990}, {"Line112", 11, 3690, 2550, 3525, 2820},
    {"Line112", 12, 3915, 2565, 3525, 3150}, {"Line112", 13, 4140, 2565, 3525, 3465},
    {"Line112", 14, 4365, 2550, 3525, 3810}, {"Line112", 15, 4590, 2565, 3630, 3990},
    {"Line112", 16, 4770, 2610, 3870, 3990}, {"Line112", 17, 4770, 2925, 4080, 3990},
    {"Line112", 18, 4770, 3300, 4320, 3990}, {"Line112", 19, 4800, 3630, 4560, 3990},
    {"Line112", 20, 2115, 4140, 3390, 4140}, {"Line112", 21, 3525, 4140, 4800, 4140},
    {"Line112", 22, 2100, 4140, 2355, 4500}, {"Line112", 23, 2340, 4140, 2610, 4500},
    {"Line112", 24, 2550, 4140, 2820, 4500}, {"Line112", 25, 2760, 4140, 3030, 4500},
    {"Line112", 26, 3000, 4140, 3270, 4500}, {"Line112", 27, 3240, 4140, 3390, 4350},
    {"Line112", 28, 3510, 4140, 3765, 4500}, {"Line112", 29, 3750, 4140, 4020, 4500},
    {"Line112", 30, 3960, 4140, 4230, 4500}, {"Line112", 31, 4170, 4140, 4440, 4500},
    {"Line112", 32, 4410, 4140, 4680, 4500}, {"Line112", 33, 4650, 4140, 4800, 4350},
    {"Line112", 34, 3360, 3990, 3150, 4140}, {"Line112", 35, 4800, 3990, 4590, 4140},
    {"Line112", 36, 3120, 3990, 2910, 4140}, {"Line112", 37, 2880, 3990, 2670, 4140},
    {"Line112", 38, 2640, 3990, 2430, 4140}, {"Line112", 39, 2370, 3990, 2160, 4140},
    {"Line112", 40, 4560, 3990, 4350, 4140}, {"Line112", 41, 4320, 3990, 4110, 4140},
    {"Line112", 42, 4080, 3990, 3870, 4140}, {"Line112", 43, 3810, 3990, 3600, 4140},
    // Lid-thickness arrows, left room then right room.
    {"Line113", 0, 2625, 2625, 2700, 2550}, {"Line113", 1, 2700, 2550, 2775, 2625},
    {"Line113", 2, 2700, 2565, 2700, 2790}, {"Line113", 3, 2700, 2475, 2775, 2400},
    {"Line113", 4, 2625, 2400, 2700, 2475}, {"Line113", 5, 2700, 2250, 2700, 2475},
    {"Line113", 6, 4125, 2550, 4200, 2625}, {"Line113", 7, 4050, 2625, 4125, 2550},
    {"Line113", 8, 4125, 2550, 4125, 2775}, {"Line113", 9, 4125, 2475, 4200, 2400},
    {"Line113", 10, 4050, 2400, 4125, 2475}, {"Line113", 11, 4125, 2250, 4125, 2475},
    // The friction mat, y = 4650 to 4740.
    {"Line114", 0, 1950, 4650, 1950, 4740}, {"Line114", 1, 4950, 4650, 4950, 4740},
    {"Line114", 2, 1950, 4740, 4950, 4740}, {"Line114", 3, 5325, 4650, 5325, 4740},
    {"Line114", 4, 4950, 4740, 5325, 4740}, {"Line114", 5, 1575, 4740, 1950, 4740},
    {"Line114", 6, 1575, 4650, 1575, 4740},
};

bool Is(const LineItem& item, const std::string& array) { return std::string_view(item.array) == array; }

}  // namespace

SectionSketch::SectionSketch(QWidget* parent) : SketchCanvas(kPic1Width, kPic1Height, parent) {
    for (const LineItem& item : kItems) colours_.push_back(Is(item, "Line0") ? kWhite : kBlack);
}

int SectionSketch::Colour(const std::string& array, int index) const {
    for (size_t i = 0; i < std::size(kItems); ++i) {
        if (Is(kItems[i], array) && kItems[i].index == index) return colours_[i];
    }
    return -1;
}

void SectionSketch::SetColour(const std::string& array, int first, int last, int colour) {
    for (size_t i = 0; i < std::size(kItems); ++i) {
        if (Is(kItems[i], array) && kItems[i].index >= first && kItems[i].index <= last)
            colours_[i] = colour;
    }
    update();
}

int SectionSketch::Count(const std::string& array) const {
    int n = 0;
    for (const LineItem& item : kItems) n += Is(item, array) ? 1 : 0;
    return n;
}

std::vector<SketchLine> SectionSketch::Drawing() const {
    std::vector<SketchLine> lines;
    for (size_t i = 0; i < std::size(kItems); ++i) {
        SketchLine l;
        l.x1 = static_cast<float>(kItems[i].x1);
        l.y1 = static_cast<float>(kItems[i].y1);
        l.x2 = static_cast<float>(kItems[i].x2);
        l.y2 = static_cast<float>(kItems[i].y2);
        l.colour = colours_[i];
        lines.push_back(l);
    }
    return lines;
}

}  // namespace screens
