#include "core/gravity_import.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/csv_records.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace core {

namespace {

constexpr int kMaxRooms = 8;         // room counts 1 to 8 per direction
constexpr int kMaxProfilePoints = 10;
constexpr int kMaxFatigueRanks = 15;
// No length or level (m), unit weight (kN/m³), pressure or reaction (kN/m²)
// of a caisson, nor any count or code of the file, comes near a million. A
// larger number is a damaged file: stored, it would make no sense on the
// screens, and the sums the import forms from it (the caisson top, the
// internal water level, the footing's root height) could overflow to
// infinity, which no project file can hold.
constexpr double kLargestValue = 1e6;

bool Plausible(double v) { return std::isfinite(v) && std::fabs(v) <= kLargestValue; }

// One bottom reaction record of the file: two edge intensities, the acting
// width and a position code telling at which edge the larger one lies.
struct ReactionItems {
    double x = 0, y = 0, width = 0, code = 0;
};

// A wave-pressure profile of m points.
struct Profile {
    int count = 0;
    Arr<double, kMaxProfilePoints> pos{};
    Arr<double, kMaxProfilePoints> value{};
};

// The seven items that open every load, fatigue and calm record.
struct LoadItems {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
};

struct FatigueRank {
    double hd = 0;
    bool crest = false;
    ReactionItems crestReact;
    Profile crestProfile;
    double crestUplift = 0;
    bool trough = false;
    ReactionItems troughReact;
    double troughUplift = 0;
};

// Everything one ".ksn" file gives, before any of it is stored.
struct GravityScratch {
    // Header values, all 0 or empty at the start.
    std::string title;
    int titleLine = 0;
    int facility = 0;        // 1 quay wall, 2 breakwater
    int designMethod = 1;    // limit-state method unless the file says otherwise
    double lwl = 0, rwl = 0;
    double wallThick = 0, partThick = 0;
    double bottom = 0, slabThick = 0, haunch = 0, height = 0, crown = 0;
    int perpCount = 0, paraCount = 0;
    double perpEnd = 0, perpCentre = 0, paraEnd = 0, paraCentre = 0;
    double lidThick = 0, lidWt = 0, fillThick = 0, fillWt = 0;
    double innerWater = 0, draught = 0, ballastThick = 0, ballastWt = 0;
    double waveUlt = 0, waveSvc = 0;
    int fillLayers = 0;

    // Values taken in both modes as soon as the file names them.
    bool hasHwl = false, hasArbTide = false, hasFillWtWater = false;
    double hwl = 0, arbTide = 0, fillWtWater = 0;

    // Footing (mode 0).
    double footCode = 0, footWidth = 0, footTip = 0, footThird = 0;

    // Loads, in file order (a later record of the same row wins).
    std::vector<std::pair<int, SlabReactionRec>> reactions;
    std::vector<std::pair<int, double>> uplifts;
    std::vector<std::pair<int, Profile>> profiles;  // wave case 0 = unused slot

    // Fatigue pairs and the calm state (breakwater).
    bool breakwaterLoads = false;
    std::vector<FatigueRank> ranks;
    bool calm = false;
    double calmTide = 0;
    ReactionItems calmReact;
};

// The integer part of an item: the largest integer not greater than it
// (held within a range that no count or code of the file comes near).
int IntPart(double v) {
    const double f = std::floor(v);
    return f < -1e9 ? -1000000000 : (f > 1e9 ? 1000000000 : static_cast<int>(f));
}

// Reads the items of a ".ksn" file and remembers the first fault with its
// line. After a fault every read returns 0 or "" and changes nothing.
class KsnReader {
public:
    explicit KsnReader(TextReader& in) : in_(in) {}
    bool Ok() const { return err_.reason.empty(); }
    const CsvError& Error() const { return err_; }

    void Fail(const std::string& reason, int line = 0) {
        if (!Ok()) return;
        err_.line = line > 0 ? line : in_.LineNumber();
        err_.reason = reason;
    }

    std::string Item() {
        std::string s;
        if (!Ok()) return s;
        const int line = in_.LineNumber();
        if (!in_.ReadItem(s)) Fail("ファイルが途中で終わっています", line);
        return s;
    }
    void Skip(int count = 1) {
        for (int i = 0; i < count; ++i) Item();
    }
    double Num() {
        if (!Ok()) return 0;
        const int line = in_.LineNumber();
        const std::string s = Item();
        if (!Ok()) return 0;
        return ToNumber(s, line);
    }
    std::string Line() {
        std::string s;
        if (!Ok()) return s;
        const int line = in_.LineNumber();
        if (!in_.ReadLine(s)) Fail("ファイルが途中で終わっています", line);
        return s;
    }
    // A whole line that holds a number (the fill-layer count).
    double LineNum() {
        if (!Ok()) return 0;
        const int line = in_.LineNumber();
        const std::string s = Line();
        if (!Ok()) return 0;
        return ToNumber(s, line);
    }
    // A line nothing needs; the end of the file is no fault here.
    void SkipTrailingLine() {
        std::string s;
        if (Ok()) in_.ReadLine(s);
    }
    // Integer items convert to 16 bits, halves to the even neighbour.
    int Integer() {
        const int line = in_.LineNumber();
        const double v = Num();
        const double r = std::nearbyint(v);
        if (Ok() && (r < -32768 || r > 32767)) Fail("整数の範囲を超える値があります", line);
        return Ok() ? static_cast<int>(r) : 0;
    }
    ReactionItems Reaction() {
        ReactionItems r;
        r.x = Num();
        r.y = Num();
        r.width = Num();
        r.code = Num();
        return r;
    }
    LoadItems Load() {
        LoadItems l;
        l.a = Num(); l.b = Num(); l.c = Num(); l.d = Num();
        l.e = Num(); l.f = Num(); l.g = Num();
        return l;
    }
    // Item m, then m pairs (elevation, intensity).
    Profile ReadProfile() {
        Profile p;
        const int line = in_.LineNumber();
        const int m = IntPart(Num());
        if (m > kMaxProfilePoints) {
            Fail("波圧分布の点数が10を超えています", line);
            return p;
        }
        p.count = std::max(m, 0);
        for (int j = 1; j <= p.count; ++j) {
            p.pos[j] = Num();
            p.value[j] = Num();
        }
        return p;
    }

    // An item read before as a text, taken as a number now.
    double ToNumber(const std::string& s, int line) {
        if (!Ok()) return 0;
        std::string t = s;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        size_t used = 0;
        const double v = LeadingNumber(t, &used);
        if (!t.empty() && used != t.size()) {
            Fail("数値であるべき項目が数値ではありません", line);
            return 0;
        }
        if (!Plausible(v)) {
            Fail("数値が大きすぎます", line);
            return 0;
        }
        return v;
    }

private:
    TextReader& in_;
    CsvError err_;
};


// A room list: count N, then N spans. End span and centre span by the rule
// of the caisson's layout: centre 0 for 1 or 2 rooms, the second span for 3
// or 4 rooms, the third for more.
void ReadRoomList(KsnReader& r, Arr<double, 10>& list, int& count, double& end,
                  double& centre, int line) {
    const int n = IntPart(r.Num());
    if (!r.Ok()) return;
    if (n < 1 || n > kMaxRooms) {
        r.Fail("室数が1～8の範囲にありません", line);
        return;
    }
    for (int i = 1; i <= n; ++i) list[i] = r.Num();
    count = n;
    end = list[1];
    centre = n <= 2 ? 0.0 : (n <= 4 ? list[2] : list[3]);
}

// Bottom reaction: the larger intensity in Value1. `lowCodeSide` is the
// Side of a position code below 3; quay-wall and breakwater files use the
// two senses.
SlabReactionRec ToReaction(const ReactionItems& it, int lowCodeSide) {
    SlabReactionRec rec;
    rec.Value1 = std::max(it.x, it.y);
    rec.Value2 = std::min(it.x, it.y);
    rec.Width = it.width;
    rec.Side = static_cast<std::int16_t>(IntPart(it.code) < 3 ? lowCodeSide : 3 - lowCodeSide);
    return rec;
}

// Reaction row and wave case of a breakwater load record; false when the
// combination is not one the file uses.
bool LoadRowAndCase(const LoadItems& l, int& row, int& waveCase) {
    const int a = IntPart(l.a), b = IntPart(l.b), c = IntPart(l.c);
    if (b < 0 || b > 2) return false;
    if (a == 2) {
        row = 17 + b;
        waveCase = 0;
        return true;
    }
    if ((a != 0 && a != 1) || (c != 0 && c != 1)) return false;
    row = 1 + 8 * a + 4 * c + b;
    waveCase = c == 0 ? 1 + 4 * a + b : 0;
    return true;
}

bool ReadKsn(TextReader& in, GravityScratch& s, CsvError& err) {
    KsnReader r(in);

    // Layout marker and facility code. "#0" and "#1" mark the newer layouts
    // and are followed by the facility code; older files begin with it.
    const int firstLine = in.LineNumber();
    const std::string marker = r.Item();
    double facilityCode = 0;
    if (marker == "#1" || marker == "#0") {
        facilityCode = r.Num();
    } else {
        facilityCode = r.ToNumber(marker, firstLine);
    }
    if (!r.Ok()) {
        err = r.Error();
        return false;
    }

    if (facilityCode == 0) {
        s.facility = 1;
    } else {
        s.facility = 2;
        s.designMethod = IntPart(r.Num()) == 0 ? 1 : 0;
    }
    s.titleLine = in.LineNumber();
    s.title = r.Line();
    r.Line();

    if (s.facility == 1) {
        r.Skip();
        s.lwl = r.Num();
        s.rwl = r.Num();
    } else {
        r.Skip(3);
    }
    s.footCode = r.Num();
    r.Skip(2);
    r.Skip();
    s.wallThick = r.Num();
    s.partThick = r.Num();
    // Three items; in the oldest layout the first is the caisson height.
    const int step7Line = in.LineNumber();
    const std::string step7First = r.Item();
    r.Skip(2);
    if (marker == "#0") {
        s.height = r.Num();
        s.bottom = r.Num();
        s.slabThick = r.Num();
        s.haunch = r.Num();
    } else if (marker == "#1") {
        s.crown = r.Num();
        s.height = r.Num();
        s.bottom = r.Num();
        s.slabThick = r.Num();
        s.haunch = r.Num();
    } else {
        s.height = r.ToNumber(step7First, step7Line);
    }

    // Footing: width, tip height and a third value whose meaning the code
    // decides. The head-direction import reads them only to pass them.
    s.footWidth = r.Num();
    s.footTip = r.Num();
    s.footThird = r.Num();

    // Room lists: perpendicular, then parallel, through one buffer.
    Arr<double, 10> list{};
    ReadRoomList(r, list, s.perpCount, s.perpEnd, s.perpCentre, in.LineNumber());
    ReadRoomList(r, list, s.paraCount, s.paraEnd, s.paraCentre, in.LineNumber());

    // Fill layers, top to bottom: the second lowest is the lid, the lowest
    // the fill sand.
    const int n = IntPart(r.LineNum());
    s.fillLayers = n;
    for (int i = 1; i <= n && r.Ok(); ++i) {
        r.Line();  // caption
        const int k = n + 1 - i;
        if (k >= 3) {
            r.Line();
        } else if (k == 2) {
            s.lidThick = r.Num();
            s.lidWt = r.Num();
            r.Skip(2);
        } else {
            s.fillThick = r.Num();
            s.fillWt = r.Num();
            r.Skip();
            s.fillWtWater = r.Num();
            s.hasFillWtWater = true;
            s.innerWater = s.bottom + s.slabThick + s.fillThick;
        }
    }

    s.draught = r.Num();
    s.ballastThick = r.Num();
    s.ballastWt = r.Num();

    if (s.facility == 1) {
        // Quay wall: the two reaction rows, nothing else.
        for (int row = 1; row <= 2; ++row) {
            const ReactionItems it = r.Reaction();
            s.reactions.emplace_back(row, ToReaction(it, 2));
        }
        err = r.Error();
        return r.Ok();
    }

    // Breakwater: load records, fatigue pairs and the calm state.
    s.breakwaterLoads = true;
    const int loadCount = r.Integer();
    const int fatigueCount = r.Integer();
    const bool maxWave = D().Opt.WaveHeightSw == 1 && D().Opt.H19Flg == 1;
    int row = 0, waveCase = 0;
    for (int rec = 1; rec <= loadCount && r.Ok(); ++rec) {
        r.Line();  // caption
        const LoadItems l = r.Load();
        if (!r.Ok()) break;
        LoadRowAndCase(l, row, waveCase);
        const int a = IntPart(l.a), b = IntPart(l.b);
        if (a < 3) {
            if (b == 0) { s.hwl = l.d; s.hasHwl = true; }
            if (b == 2) { s.arbTide = l.d; s.hasArbTide = true; }
            if (b == 1) s.lwl = l.d;
        }
        if (!maxWave) {
            if (a == 0) s.waveUlt = l.f;
            if (a == 1) s.waveSvc = l.f;
        } else {
            if (row == 2) s.waveUlt = l.g;
            if (row == 10) s.waveSvc = l.g;
        }
        s.reactions.emplace_back(row, ToReaction(r.Reaction(), 1));
        s.profiles.emplace_back(waveCase, r.ReadProfile());
        if (row <= 16) {
            s.uplifts.emplace_back(row, r.Num());
            r.Skip(2);
        } else {
            r.Line();
        }
    }

    // Fatigue pairs: (F - 1) / 2 ranks, halves to the even count.
    const int pairLine = in.LineNumber();
    const int pairs = static_cast<int>(std::nearbyint((fatigueCount - 1) / 2.0));
    if (r.Ok() && pairs > kMaxFatigueRanks) r.Fail("疲労の波高ランクが15を超えています", pairLine);
    for (int k = 1; k <= pairs && r.Ok(); ++k) {
        FatigueRank rank;
        r.Line();
        const LoadItems crest = r.Load();
        rank.hd = crest.g;
        if (IntPart(crest.a) == 3 && IntPart(crest.c) == 0) {
            rank.crest = true;
            rank.crestReact = r.Reaction();
            rank.crestProfile = r.ReadProfile();
            rank.crestUplift = r.Num();
            r.Skip(2);
        }
        r.Line();
        const LoadItems trough = r.Load();
        if (IntPart(trough.a) == 3 && IntPart(trough.c) == 1) {
            rank.trough = true;
            rank.troughReact = r.Reaction();
            const int m = IntPart(r.Num());
            for (int j = 1; j <= m && r.Ok(); ++j) r.Line();  // trough profile, not used
            rank.troughUplift = r.Num();
            r.Skip(2);
        }
        s.ranks.push_back(rank);
    }

    // Calm state, limit-state method only.
    if (r.Ok() && s.designMethod == 1) {
        r.Line();
        const LoadItems l = r.Load();
        if (r.Ok() && IntPart(l.a) == 4) {
            s.calm = true;
            s.calmTide = l.d;
            s.calmReact = r.Reaction();
            r.SkipTrailingLine();
            r.SkipTrailingLine();
        }
    }
    err = r.Error();
    return r.Ok();
}

// The ".kfu" beside the ".ksn": draught, friction mat thickness and unit
// weight. A missing or short file gives what it has, without a message.
struct KfuValues {
    int count = 0;  // values read, in order
    double draught = 0, matThick = 0, matWt = 0;
};

KfuValues ReadKfu(const std::filesystem::path& ksn) {
    KfuValues v;
    const std::string name = PathToUtf8(ksn.stem()) + ".kfu";
    const std::filesystem::path kfu = ResolveNoCase(ksn.parent_path(), name);
    TextReader in;
    if (!in.Open(kfu)) return v;
    std::string skipped;
    if (!in.ReadItem(skipped)) return v;
    double* targets[] = {&v.draught, &v.matThick, &v.matWt};
    for (double* t : targets) {
        bool ok = false;
        if (!in.ReadNumber(*t, &ok) || !ok || !Plausible(*t)) {
            *t = 0;
            break;
        }
        ++v.count;
    }
    return v;
}

// A title line may come quoted, the quotes being the other program's item
// delimiters; they are not part of the title.
std::string CleanTitle(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return t;
}

void StoreFooting(const GravityScratch& s) {
    FootingRec& f = D().Inp.Footing[0];
    f.Width[2] = s.footWidth;
    f.TipHeight[2] = s.footTip;
    switch (IntPart(s.footCode)) {
        case 1: f.Kind = 1; f.RootHeight[2] = s.footTip; f.Haunch[2] = s.footThird; break;
        case 2: f.Kind = 1; f.RootHeight[2] = s.footTip + s.footThird; f.Haunch[2] = 0; break;
        case 3: f.Kind = 2; f.RootHeight[2] = s.footTip; f.Haunch[2] = s.footThird; break;
        case 4: f.Kind = 2; f.RootHeight[2] = s.footTip + s.footThird; f.Haunch[2] = 0; break;
        case 5:
            f.Kind = 0;
            f.RootHeight[2] = 0;
            f.Haunch[2] = 0;
            f.Width[2] = 0;
            f.TipHeight[2] = 0;
            break;
        case 6: f.Kind = 3; f.RootHeight[2] = s.footTip; f.Haunch[2] = s.footThird; break;
        case 7: f.Kind = 3; f.RootHeight[2] = s.footTip + s.footThird; f.Haunch[2] = 0; break;
        default: break;  // an unknown code leaves the footing kind as it was
    }
}

void StoreHeader(const GravityScratch& s) {
    InputData& in = D().Inp;
    D().Opt.DesignMethodSw = static_cast<std::int16_t>(s.designMethod);
    D().Opt.FacilitySw = static_cast<std::int16_t>(s.facility);
    in.Title = CleanTitle(s.title);
    in.Level[13] = s.lwl;
    in.Level[10] = s.rwl;
    in.Dims[11] = s.wallThick;
    in.WallThick.Front = in.WallThick.Rear = in.WallThick.Side = s.wallThick;
    in.Dims[12] = s.partThick;
    in.Level[3] = s.bottom;
    in.Dims[13] = s.slabThick;
    in.Dims[5] = s.haunch;
    in.Level[1] = s.crown;
    in.Level[2] = s.height + s.bottom;
    in.RoomCnt[2] = static_cast<std::int16_t>(s.perpCount);
    in.RoomCnt[1] = static_cast<std::int16_t>(s.paraCount);
    in.Dims[2] = s.perpEnd;
    in.Dims[4] = s.perpCentre;
    in.Dims[1] = s.paraEnd;
    in.Dims[3] = s.paraCentre;
    in.Dims[19] = s.lidThick;
    in.DesignCond.UnitWt[2] = s.lidWt;
    in.Dims[18] = s.fillThick;
    in.DesignCond.UnitWt[3] = s.fillWt;
    in.Level[14] = s.innerWater;
    in.Level[15] = s.draught;
    in.Dims[20] = s.ballastThick;
    in.DesignCond.UnitWt[6] = s.ballastWt;
    in.WaveHeight[0][1] = s.waveUlt;
    in.WaveHeight[1][1] = s.waveSvc;
}

// A fatigue or calm-state reaction into its four fields, with the Side
// rule of breakwater files.
void PutReaction(const ReactionItems& it, double& width, std::int16_t& side, double& larger,
                 double& smaller) {
    const SlabReactionRec rec = ToReaction(it, 1);
    width = rec.Width;
    side = rec.Side;
    larger = rec.Value1;
    smaller = rec.Value2;
}

void StoreLoads(const GravityScratch& s, int dir) {
    InputData& in = D().Inp;
    for (const auto& [row, rec] : s.reactions) in.SlabReaction[row][dir] = rec;
    for (const auto& [row, value] : s.uplifts) in.Uplift[row][dir] = value;
    for (const auto& [waveCase, prof] : s.profiles) {
        PressProfRec& p = in.WaveP[waveCase][dir];
        for (int j = 1; j <= prof.count; ++j) {
            p.Pos[j] = prof.pos[j];
            p.Value[j] = prof.value[j];
        }
    }
    if (!s.breakwaterLoads) return;

    FatInputRec& fat = in.FatInput[dir];
    fat.HD[1] = -1.0;
    for (size_t i = 0; i < s.ranks.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const FatigueRank& r = s.ranks[i];
        fat.HD[k] = r.hd;
        if (r.crest) {
            PutReaction(r.crestReact, fat.CrestWidth[k], fat.CrestSide[k], fat.CrestReact1[k],
                        fat.CrestReact2[k]);
            for (int j = 1; j <= r.crestProfile.count; ++j) {
                fat.WavePos[k][j] = r.crestProfile.pos[j];
                fat.WaveForce[k][j] = r.crestProfile.value[j];
            }
            fat.CrestUplift[k] = r.crestUplift;
        }
        if (r.trough) {
            PutReaction(r.troughReact, fat.TroughWidth[k], fat.TroughSide[k], fat.TroughReact1[k],
                        fat.TroughReact2[k]);
            fat.TroughUplift[k] = r.troughUplift;
        }
    }
    if (s.calm) {
        fat.TideLevel = s.calmTide;
        PutReaction(s.calmReact, fat.ReactWidth, fat.ReactSide, fat.React1, fat.React2);
    }
}

}  // namespace

int ImportGravityData(const std::filesystem::path& file, int mode) {
    const int dir = mode == 1 ? 1 : 0;
    TextReader in;
    if (!in.Open(file)) {
        plat::MsgBox(CsvRefusalText("インポートデータファイル", file,
                                    CsvError{0, "ファイルを開けません"}),
                     plat::MB_OK | plat::MB_ICONEXCLAMATION, kGravityImportTitle);
        return -1;
    }
    GravityScratch s;
    CsvError err;
    if (!ReadKsn(in, s, err)) {
        plat::MsgBox(CsvRefusalText("インポートデータファイル", file, err),
                     plat::MB_OK | plat::MB_ICONEXCLAMATION, kGravityImportTitle);
        return -1;
    }
    const KfuValues kfu = dir == 0 ? ReadKfu(file) : KfuValues{};

    if (s.fillLayers >= 3) {
        plat::MsgBox("中詰層が３層以上あります。正しく読み込みが行われていない可能性があります。\r"
                     "「寸法(1)－厚さ」及び、「設計条件(2)－単位体積重量」をご確認ください。",
                     plat::MB_OK | plat::MB_ICONINFORMATION, kGravityImportTitle);
    }

    InputData& inp = D().Inp;
    if (s.hasHwl) inp.Level[12] = s.hwl;
    if (s.hasArbTide) inp.Level[11] = s.arbTide;
    if (s.hasFillWtWater) inp.DesignCond.UnitWt[4] = s.fillWtWater;
    if (dir == 0) StoreFooting(s);
    StoreLoads(s, dir);
    if (dir == 0) {
        StoreHeader(s);
        if (kfu.count >= 1) inp.Level[15] = kfu.draught;
        if (kfu.count >= 2) inp.Dims[36] = kfu.matThick;
        if (kfu.count >= 3) inp.DesignCond.UnitWt[8] = kfu.matWt;
    } else {
        inp.WaveHeight[0][0] = s.waveUlt;
        inp.WaveHeight[1][0] = s.waveSvc;
    }
    // The title is taken; the engineer is told before a save turns the
    // characters that could not be decoded into "?".
    if (dir == 0 && HasUndecodable(s.title)) {
        plat::MsgBox(UndecodableNotice(file, s.titleLine, "タイトル"),
                     plat::MB_OK | plat::MB_ICONINFORMATION, kGravityImportTitle);
    }
    return 0;
}

}  // namespace core
