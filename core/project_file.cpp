#include "core/project_file.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/bar_series.h"
#include "core/companion_file.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/factors.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace core {

// ===========================================================================
// Items of a data file
// ===========================================================================

namespace {

constexpr std::string_view kPlainQuote = "\"";
constexpr std::string_view kStoredQuote = "＂";  // U+FF02, in code page 932

std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

}  // namespace

std::string QuoteToStored(const std::string& text) {
    return ReplaceAll(text, kPlainQuote, kStoredQuote);
}

std::string QuoteFromStored(const std::string& text) {
    return ReplaceAll(text, kStoredQuote, kPlainQuote);
}

void DataItems::Fail(const std::string& reason, const void* variable) {
    if (!ok_) return;
    ok_ = false;
    failure_.reason = reason;
    failure_.line = !in_ ? 0 : variable ? LineOf(variable) : itemLine_;
}

int DataItems::LineOf(const void* variable) const {
    const auto it = lineOf_.find(variable);
    return it == lineOf_.end() ? 0 : it->second;
}

namespace {

// Why a file no longer matches its layout.
const std::string kReasonShortLine = "行の項目が足りません。";
const std::string kReasonLongLine = "行の項目が多すぎます。";
const std::string kReasonAfterEnd = "データの終わりに余分な項目があります。";

}  // namespace

// Before each item read: where it stands. The item must stand on the line
// of the items before it while the layout line is in progress; a line that
// ends early means the file left its layout (at the end of the file the
// read fails as a file cut short instead). False when reading must stop.
bool DataItems::BeginItem(const void* variable) {
    if (lineItems_ > 0 && in_->AtLineStart() && !in_->Eof()) {
        Fail(kReasonShortLine);  // on the line of the item before
        return false;
    }
    ++lineItems_;
    const int line = in_->LineNumber();
    itemIndex_ = line == itemLine_ ? itemIndex_ + 1 : 1;
    itemLine_ = line;
    if (variable) lineOf_[variable] = line;
    return true;
}

void DataItems::FailAt(int line, const std::string& reason) {
    itemLine_ = line;
    Fail(reason);
}

namespace {

std::string NotANumber(int index) { return std::to_string(index) + "番目の項目が数値ではありません。"; }
std::string OutOfRange(int index) { return std::to_string(index) + "番目の項目の値が範囲外です。"; }

}  // namespace

bool DataItems::ReadWhole(double& value, double lowest, double highest) {
    bool isNumber = false;
    if (!in_->ReadNumber(value, &isNumber)) {
        Fail(kReasonCutShort);
        return false;
    }
    if (!isNumber) {
        Fail(NotANumber(itemIndex_));
        return false;
    }
    // Whole-number items take the nearest whole number, halves to even.
    value = std::nearbyint(value);
    if (!(value >= lowest && value <= highest)) {
        Fail(OutOfRange(itemIndex_));
        return false;
    }
    return true;
}

void DataItems::I(std::int16_t& value) {
    if (!ok_) return;
    if (out_) {
        line_.push_back(Item::Num(value));
        return;
    }
    if (!BeginItem(&value)) return;
    double v = 0;
    if (ReadWhole(v, -32768.0, 32767.0)) value = static_cast<std::int16_t>(v);
}

void DataItems::L(std::int32_t& value) {
    if (!ok_) return;
    if (out_) {
        line_.push_back(Item::Num(value));
        return;
    }
    if (!BeginItem(&value)) return;
    double v = 0;
    if (ReadWhole(v, -2147483648.0, 2147483647.0)) value = static_cast<std::int32_t>(v);
}

void DataItems::D(double& value) {
    if (!ok_) return;
    if (out_) {
        // A value that is not a number has no form in the file: refusing it
        // here keeps both files of a project from being put in place.
        if (!std::isfinite(value)) {
            Fail();
            return;
        }
        line_.push_back(Item::Num(value));
        return;
    }
    if (!BeginItem(&value)) return;
    double v = 0;
    bool isNumber = false;
    if (!in_->ReadNumber(v, &isNumber)) {
        Fail(kReasonCutShort);
        return;
    }
    if (!isNumber) {
        Fail(NotANumber(itemIndex_));
        return;
    }
    if (!std::isfinite(v)) {
        Fail(OutOfRange(itemIndex_));
        return;
    }
    value = v;
}

void DataItems::T(std::string& value, const char* name) {
    if (!ok_) return;
    if (out_) {
        line_.push_back(Item::Txt(QuoteToStored(value)));
        return;
    }
    if (!BeginItem(&value)) return;
    std::string text;
    const int line = in_->LineNumber();
    if (!in_->ReadItem(text)) {
        Fail(kReasonCutShort);
        return;
    }
    if (undecodableLine_ == 0 && HasUndecodable(text)) {
        undecodableLine_ = line;
        undecodableItem_ = name;
    }
    value = QuoteFromStored(text);
}

void DataItems::E(int count) {
    for (int i = 0; i < count && ok_; ++i) {
        if (out_) {
            line_.push_back(Item::None());
            continue;
        }
        if (!BeginItem(nullptr)) return;
        std::string dropped;
        if (!in_->ReadItem(dropped)) Fail(kReasonCutShort);
    }
}

void DataItems::EndLine() {
    if (out_ && ok_) Flush();
    if (!in_ || !ok_) return;
    if (lineItems_ > 0 && !in_->AtLineStart()) Fail(kReasonLongLine);  // on the line of its last item
    lineItems_ = 0;
}

void DataItems::Flush() {
    out_->WriteRecord(line_);
    line_.clear();
}

void DataItems::Marker(const std::vector<Item>& items) {
    if (!ok_) return;
    if (out_) {
        line_ = items;
        Flush();
        return;
    }
    SkipLines(1);
}

void DataItems::SkipLines(int count) {
    if (!in_) return;
    std::string dropped;
    for (int i = 0; i < count && ok_; ++i) {
        lineItems_ = 0;  // a whole line, wherever the layout stands
        BeginItem(nullptr);
        if (!in_->ReadLine(dropped)) Fail(kReasonCutShort);
    }
    lineItems_ = 0;
}

namespace {

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

void DataItems::EndOfLayout(bool endLine, const std::string& endLineText) {
    if (!in_ || !ok_) return;
    std::string line;
    if (endLine && !in_->Eof()) {
        const int n = in_->LineNumber();
        in_->ReadLine(line);
        const size_t first = line.find_first_not_of(" \t");
        const size_t last = line.find_last_not_of(" \t");
        const std::string trimmed = first == std::string::npos ? "" : line.substr(first, last - first + 1);
        if (!endLineText.empty() ? trimmed != endLineText : trimmed.find(',') != std::string::npos) {
            FailAt(n, kReasonAfterEnd);
            return;
        }
    }
    while (!in_->Eof()) {
        const int n = in_->LineNumber();
        in_->ReadLine(line);
        if (!IsBlankLine(line)) {
            FailAt(n, kReasonAfterEnd);
            return;
        }
    }
}

fs::path ProjectBase(const fs::path& dataPath) {
    const std::string text = PathToUtf8(dataPath);
    return Utf8ToPath(text.size() >= 4 ? text.substr(0, text.size() - 4) : std::string());
}

// ===========================================================================
// The layout, line by line (line numbers are those of a current file)
// ===========================================================================

namespace {

// Rows of the old files that held only two of every four rows of a table
// (rows 1, 2, 5, 6, 9, 10, ...).
bool OldRow(int row) { return row % 4 == 1 || row % 4 == 2; }

// Lines 2 to 10: title, names, option switches.
void TransferHead(DataItems& s, int v, DesignData& d) {
    InputData& in = d.Inp;
    OptionData& o = d.Opt;
    PresentationData& pr = d.Pres;

    if (v >= 32) {  // 2
        s.T(in.Title, "タイトル");
        s.EndLine();
    } else {
        in.Title.clear();
    }
    if (v >= 24) {  // 3
        for (int i = 0; i <= 3; ++i) s.T(pr.WallName[i], "側壁の名称");
        s.T(pr.SeaLandName[0], "海側・陸側の名称");
        s.T(pr.SeaLandName[1], "海側・陸側の名称");
        s.T(pr.HeadTrunkName[0], "堤頭側・堤幹側の名称");
        s.T(pr.HeadTrunkName[1], "堤頭側・堤幹側の名称");
        if (v >= 25) s.T(pr.WallName[4], "側壁の名称");
        s.EndLine();
    }
    // 4
    s.I(o.DesignMethodSw);
    s.I(o.FacilitySw);
    s.I(o.WallWidthSw);
    s.I(o.WallConvSw);
    s.L(o.HaunchBits);
    s.I(o.SlabBarOrderSw);
    s.I(o.RebarPitchSw);
    s.I(o.PullRangeSw);
    s.I(o.FourEdgeSw);
    s.I(o.FootShearSecSw);
    s.EndLine();
    // 5
    s.I(o.LwlCheckSw);
    s.I(o.SlabConvexSw);
    s.I(o.SlabLoadCompSw);
    s.I(pr.LoadDecCnt);
    s.I(pr.MomDecCnt);
    s.I(o.PullLoadSw);
    s.I(o.OldWaveColSw);
    s.I(o.CornerCorrSw);
    s.I(o.WaveNegLoadSw);
    s.I(o.RoundingSw);
    s.EndLine();
    // 6
    s.I(o.InstallLoadSw);
    s.I(o.SymRebarSw);
    s.I(o.FootConvexSw);
    s.I(o.MomSumStateSw);
    s.I(o.FigTextSizeSw);
    s.I(o.LidWeightSw);
    s.I(o.CornerCorrOneRoomSw);
    s.I(o.LambdaSw);
    s.I(o.CalmCheckSw);
    s.I(o.MatFrictionSw);
    s.EndLine();
    // 7
    s.I(o.CoverSw);
    s.I(o.FatLoadSw);
    s.I(o.FatAltSw);
    s.I(o.FatPhiSw);
    s.I(o.BarDiaSw);
    s.I(o.ChlorideSw);
    s.I(o.AutoRebarRuleSw);
    s.I(o.UpliftRangeSw);
    s.I(o.PullWidthSw);
    s.I(o.CornerWaveSw);
    s.EndLine();
    if (v >= 17) {  // 8
        s.I(o.PullPosSw);
        s.I(o.InnerWaterSw);
        s.I(o.LandSurchSw);
        s.I(o.WallLoadCompSw);
        s.I(o.RebarStdSw);
        s.D(in.Threshold);
        s.I(o.HeadCaissonFlg);
        s.I(o.HeadSidePatSw);
        s.I(o.H19Flg);
        s.I(o.WaveHeightSw);
        s.EndLine();
    }
    if (v >= 28) {  // 9
        s.I(o.FootShearSw);
        s.I(o.RoomCompareSw);
        s.I(o.SlabConvSw);
        s.I(o.K2InputFlg);
        s.D(in.K2Value);
        s.I(o.UnbalMomCorrSw);
        s.I(o.FigRotateSw);
        s.I(o.SlabAllOutSw);
        s.I(o.WaveHeightFatSw);
        s.I(o.OmitHeadSlabFlg);
        s.EndLine();
    }
    if (v >= 32) {  // 10
        s.I(o.MarkSw);
        s.I(o.BackEarthSw);
        s.E(8);
        s.EndLine();
    }
}

// The wall and side names of files that did not keep them.
void SetDefaultNames(DesignData& d) {
    PresentationData& pr = d.Pres;
    pr.WallName[0] = "法線直角方向側壁";
    pr.WallName[3] = "法線直角方向側壁";
    pr.WallName[4] = "法線平行方向側壁";
    pr.HeadTrunkName[0] = "堤頭側";
    pr.HeadTrunkName[1] = "堤幹側";
    if (d.Opt.FacilitySw == 1) {
        pr.WallName[1] = "法線平行方向側壁海側";
        pr.WallName[2] = "法線平行方向側壁陸側";
        pr.SeaLandName[0] = "海側";
        pr.SeaLandName[1] = "陸側";
    } else {
        pr.WallName[1] = "法線平行方向側壁港外側";
        pr.WallName[2] = "法線平行方向側壁港内側";
        pr.SeaLandName[0] = "港外側";
        pr.SeaLandName[1] = "港内側";
    }
}

// Switches that older versions did not have, or had with other meanings.
void ApplyVersionFixes(int v, DesignData& d) {
    OptionData& o = d.Opt;
    if (v <= 37 && o.H19Flg == 0) o.FootShearSw = 0;
    if (v <= 31) o.MarkSw = 0;
    if (o.MarkSw != 1 && o.MarkSw != 2) o.MarkSw = 0;
    if (o.BackEarthSw != 1) o.BackEarthSw = 0;
    if (v <= 29) o.UnbalMomCorrSw = 1;
    if (v <= 28) {
        if (o.K2InputFlg != 1) o.K2InputFlg = 0;
        d.Inp.K2Value = 0.9;
    }
    if (v <= 27) {
        o.WaveHeightSw = 0;
        if (o.FootShearSw != 1) o.FootShearSw = 0;
        if (o.RoomCompareSw != 1) o.RoomCompareSw = 0;
    }
    if (v <= 31) o.WaveHeightFatSw = o.WaveHeightSw;
    if (v <= 26 && o.H19Flg != 1) o.H19Flg = 0;
    if (v <= 24) SetDefaultNames(d);
    if (d.Inp.Threshold < 0.01) d.Inp.Threshold = 1.0;
}

// Line 11: the tide levels checked.
void TransferTideChecks(DataItems& s, int v, DesignData& d) {
    auto& flg = d.Inp.TideChkFlg;
    if (s.Reading()) {
        for (int dir = 0; dir <= 1; ++dir) {
            for (int i = 1; i <= 8; ++i) flg[i][dir] = (i == 4 || i == 8) ? 0 : 1;
        }
    }
    if (v >= 21) {
        for (int dir = 0; dir <= 1; ++dir) {
            for (int i = 1; i <= 8; ++i) s.I(flg[i][dir]);
        }
        s.EndLine();
    } else if (v >= 19) {
        for (int i = 1; i <= 8; ++i) s.I(flg[i][0]);
        s.EndLine();
    }
}

// The haunch places of older versions, each step on the result of the one
// before. False when the result no longer fits (a damaged file).
bool ConvertHaunchBits(int v, std::int32_t& bits) {
    std::int64_t h = bits;
    if (v <= 5) h = (h == 0) ? 0 : (h == 1 ? 0x303F : 0x301F);
    if (v == 6 && (h & 0x1000)) h += 0x2000;
    if (v <= 30 && (h & 0x4000)) h += 0x8000;
    if (v <= 35) {
        if (h & 0x1000) h += 0x70000;
        if (h & 0x2000) h += 0x80000;
    }
    if (h > INT32_MAX) return false;
    bits = static_cast<std::int32_t>(h);
    return true;
}

// A code outside the kept set is replaced.
void Keep(std::int16_t& code, std::initializer_list<int> kept, std::int16_t otherwise) {
    for (int k : kept) {
        if (code == k) return;
    }
    code = otherwise;
}

void NormaliseOptionCodes(DesignData& d) {
    OptionData& o = d.Opt;
    Keep(o.WallConvSw, {2, 3}, 1);
    Keep(o.InstallLoadSw, {1}, 2);
    if (o.FourEdgeSw < 1) o.FourEdgeSw = 1;
    Keep(o.FootShearSecSw, {1, 2}, 3);
    Keep(o.SymRebarSw, {1}, 2);
    Keep(o.LwlCheckSw, {1}, 2);
    Keep(o.SlabConvexSw, {2, 3, 4}, 1);
    Keep(o.FootConvexSw, {2, 3, 4}, 1);
    Keep(o.SlabLoadCompSw, {2, 3}, 1);
    Keep(o.RoundingSw, {2}, 1);
    Keep(d.Pres.LoadDecCnt, {2}, 3);
    Keep(d.Pres.MomDecCnt, {2}, 3);
    Keep(o.PullLoadSw, {1}, 2);
    Keep(o.PullWidthSw, {1}, 0);
    Keep(o.OldWaveColSw, {1, 3, 4}, 2);
    Keep(o.CornerCorrSw, {2}, 1);
    Keep(o.WaveNegLoadSw, {2}, 1);
    Keep(o.CoverSw, {2}, 1);
    Keep(o.MomSumStateSw, {2}, 1);
    Keep(o.FigTextSizeSw, {2}, 1);
    Keep(o.SlabConvSw, {1}, 0);
    Keep(o.OmitHeadSlabFlg, {1}, 0);
    Keep(o.FigRotateSw, {1}, 0);
    Keep(o.SlabAllOutSw, {1}, 0);
    Keep(o.FatAltSw, {1}, 2);
    Keep(o.FatPhiSw, {2, 3}, 1);
    Keep(o.LidWeightSw, {2}, 1);
    Keep(o.CornerCorrOneRoomSw, {2}, 1);
    Keep(o.LambdaSw, {2}, 1);
    Keep(o.CalmCheckSw, {1}, 2);
    Keep(o.MatFrictionSw, {2}, 1);
    Keep(o.BarDiaSw, {2}, 1);
    Keep(o.ChlorideSw, {2}, 1);
    Keep(o.AutoRebarRuleSw, {1}, 2);
    Keep(o.UpliftRangeSw, {1}, 0);
    Keep(o.CornerWaveSw, {2}, 1);
    Keep(o.PullPosSw, {1}, 0);
    Keep(o.InnerWaterSw, {1}, 0);
    Keep(o.LandSurchSw, {1}, 0);
    Keep(o.WallLoadCompSw, {2, 3}, 1);
    Keep(o.RebarStdSw, {1}, 0);
    Keep(o.HeadCaissonFlg, {1}, 0);
    Keep(o.HeadSidePatSw, {1}, 0);
}

// Lines 19 to 23: surcharge on the footing, one line per state j.
void TransferSurchargeRow(DataItems& s, DesignData& d, int j, bool reversed) {
    for (int n = 1; n <= 4; ++n) s.D(d.Inp.Surcharge[reversed ? 5 - n : n][j][0]);
    s.EndLine();
}

void CopySurchargeRow1To2(DesignData& d) {
    for (int k = 1; k <= 4; ++k) d.Inp.Surcharge[k][2][0] = d.Inp.Surcharge[k][1][0];
}

void TransferSurcharges(DataItems& s, int v, DesignData& d) {
    if (v >= 16) {
        for (int j = 1; j <= 5; ++j) TransferSurchargeRow(s, d, j, false);
    } else if (v >= 14) {
        for (int j : {1, 2, 4, 5}) TransferSurchargeRow(s, d, j, false);
    } else if (v >= 8) {
        TransferSurchargeRow(s, d, 1, false);
        CopySurchargeRow1To2(d);
        TransferSurchargeRow(s, d, 4, false);
        TransferSurchargeRow(s, d, 5, false);
    } else if (v >= 4) {
        TransferSurchargeRow(s, d, 1, true);
        CopySurchargeRow1To2(d);
        TransferSurchargeRow(s, d, 4, true);
        TransferSurchargeRow(s, d, 5, true);
    } else {
        TransferSurchargeRow(s, d, 1, true);
        CopySurchargeRow1To2(d);
    }
}

// Line 41: design wave heights.
void TransferWaveHeights(DataItems& s, int v, DesignData& d) {
    auto& wh = d.Inp.WaveHeight;
    if (v >= 21) {
        for (int a = 0; a <= 1; ++a) {
            for (int b = 0; b <= 3; ++b) s.D(wh[a][b]);
        }
        s.EndLine();
    } else if (v >= 18) {
        for (int a = 0; a <= 1; ++a) {
            for (int b = 0; b <= 2; ++b) s.D(wh[a][b]);
        }
        s.EndLine();
        for (int a = 0; a <= 1; ++a) wh[a][3] = wh[a][0];
    } else {
        // One pair, ultimate and serviceability, placed by the old column
        // selector (already normalised).
        for (auto& row : wh) row.fill(0.0);
        double x = 0, y = 0;
        s.D(x);
        s.D(y);
        s.EndLine();
        int first = 0, last = -1;
        switch (d.Opt.OldWaveColSw) {
        case 1: first = last = 1; break;
        case 2: first = 0; last = 1; break;
        case 4: first = 0; last = 3; break;
        default: break;  // 3: none
        }
        for (int b = first; b <= last; ++b) {
            wh[0][b] = x;
            wh[1][b] = y;
        }
    }
}

void TransferProfile(DataItems& s, PressProfRec& p) {
    for (int k = 1; k <= 10; ++k) s.D(p.Value[k]);
    s.EndLine();
    for (int k = 1; k <= 10; ++k) s.D(p.Pos[k]);
    s.EndLine();
}

void TransferReactions(DataItems& s, int v, DesignData& d, int dir) {
    for (int r = 1; r <= 20; ++r) {
        if (v < 16 && !OldRow(r)) continue;
        SlabReactionRec& sr = d.Inp.SlabReaction[r][dir];
        s.D(sr.Width);
        s.D(sr.Value1);
        s.D(sr.Value2);
        s.I(sr.Side);
        s.EndLine();
    }
}

void TransferUpliftColumn(DataItems& s, int v, Arr2<double, 16, 1>& up, int dir) {
    for (int r = 1; r <= 16; ++r) {
        if (v < 16 && !OldRow(r)) continue;
        s.D(up[r][dir]);
        s.E(2);
        s.EndLine();
    }
}

// Lines 191 to 229: the load and safety factor set, looping over the one
// factor table. Load factors go one line per load (Ult, Svc and UltDir of
// one load share a line), quay walls before breakwaters.
std::string_view LoadStem(std::string_view name) {
    for (std::string_view suffix : {"UltDir", "Ult", "Svc"}) {
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

void TransferLoadFactors(DataItems& s, int v, FactorData& fac, std::string_view facility) {
    std::string_view stem;
    for (const FactorDef& f : FactorTable()) {
        const std::string_view name = f.Name;
        if (!name.starts_with(facility)) continue;
        // Seismic side-wall factors of quay walls came with version 27.
        if (v < 27 && name.starts_with("GammaFQwEqWall")) continue;
        if (!stem.empty() && LoadStem(name) != stem) s.EndLine();
        stem = LoadStem(name);
        s.D(fac.*(f.Member));
    }
    s.EndLine();
}

void TransferFactorGroup(DataItems& s, FactorData& fac, std::initializer_list<std::string_view> prefixes,
                         bool (*skip)(std::string_view)) {
    for (std::string_view prefix : prefixes) {
        for (const FactorDef& f : FactorTable()) {
            const std::string_view name = f.Name;
            if (name.starts_with(prefix) && !(skip && skip(name))) s.D(fac.*(f.Member));
        }
    }
}

bool ShearBarFactor(std::string_view name) { return name.starts_with("GammaBShearBar"); }

void TransferFactors(DataItems& s, int v, FactorData& fac) {
    TransferLoadFactors(s, v, fac, "GammaFQw");
    TransferLoadFactors(s, v, fac, "GammaFBw");
    TransferFactorGroup(s, fac, {"GammaC", "GammaS"}, nullptr);
    s.EndLine();
    // Shear-bar member factors came with version 10.
    TransferFactorGroup(s, fac, {"GammaB"}, v >= 10 ? nullptr : ShearBarFactor);
    s.EndLine();
    TransferFactorGroup(s, fac, {"GammaI"}, nullptr);
    s.E(4);
    s.EndLine();
}

// The calm-state line of the fatigue input (lines 230 and 302).
void TransferFatCalm(DataItems& s, FatInputRec& f) {
    s.D(f.TideLevel);
    s.D(f.React1);
    s.D(f.React2);
    s.D(f.ReactWidth);
    s.I(f.ReactSide);
    s.EndLine();
}

// Four lines per wave-height rank (lines 232-291 and 303-362).
void TransferFatRanks(DataItems& s, FatInputRec& f) {
    for (int r = 1; r <= 15; ++r) {
        for (int k = 1; k <= 10; ++k) {
            s.D(f.WavePos[r][k]);
            s.D(f.WaveForce[r][k]);
        }
        s.EndLine();
        s.D(f.CrestUplift[r]);
        s.D(f.CrestReact1[r]);
        s.D(f.CrestReact2[r]);
        s.D(f.CrestWidth[r]);
        s.I(f.CrestSide[r]);
        s.EndLine();
        s.D(f.Cycles[r]);
        s.D(f.HD[r]);
        s.EndLine();
        s.D(f.TroughUplift[r]);
        s.D(f.TroughReact1[r]);
        s.D(f.TroughReact2[r]);
        s.D(f.TroughWidth[r]);
        s.I(f.TroughSide[r]);
        s.EndLine();
    }
}

// Lines 12 to 190: geometry, levels, loads, materials.
void TransferInputs(DataItems& s, int v, DesignData& d) {
    InputData& in = d.Inp;

    for (int i = 1; i <= 3; ++i) s.D(in.Level[i]);  // 12
    s.EndLine();
    for (int i = 1; i <= 4; ++i) s.D(in.Dims[i]);  // 13
    s.EndLine();

    // 14: before version 34 the wall thickness was one value, Dims(11)
    if (s.Reading()) {
        in.Dims[36] = 0;
        in.Dims[38] = 0;
    }
    s.D(in.Dims[5]);
    if (v < 34) s.D(in.Dims[11]);
    for (int i = 12; i <= 20; ++i) s.D(in.Dims[i]);
    if (v >= 11) s.D(in.Dims[36]);
    if (v >= 16) s.D(in.Dims[38]);
    s.EndLine();
    if (v >= 34) {  // 15
        s.D(in.WallThick.Front);
        s.D(in.WallThick.Rear);
        s.D(in.WallThick.Side);
        s.EndLine();
    } else {
        in.WallThick.Front = in.WallThick.Rear = in.WallThick.Side = in.Dims[11];
    }

    s.I(in.RoomCnt[1]);  // 16
    s.I(in.RoomCnt[2]);
    s.EndLine();

    for (int i = 10; i <= 15; ++i) s.D(in.Level[i]);  // 17
    if (v >= 16) {
        s.T(in.DesignCond.TideName, "任意潮位の名称");
    } else {
        in.DesignCond.TideName.clear();
    }
    s.EndLine();

    // 18: the footing
    FootingRec& f = in.Footing[0];
    if (s.Reading()) in.Footing[0].Kind = in.Footing[1].Kind = 0;
    if (v >= 16) s.I(f.Kind);
    s.D(f.Width[2]);
    s.D(f.TipHeight[2]);
    s.D(f.RootHeight[2]);
    s.D(f.CoverLow);
    if (v >= 5) s.D(f.CoverUp);
    if (v >= 12) s.D(f.Haunch[2]);
    s.EndLine();
    if (v < 16) f.Kind = f.Width[2] > 0.001 ? 1 : 0;

    TransferSurcharges(s, v, d);  // 19-23

    s.D(in.FillK0);  // 24
    s.EndLine();

    // 25: unit weights
    if (s.Reading()) in.DesignCond.UnitWt[9] = in.DesignCond.UnitWt[10] = 0;
    const int lastWt = v >= 16 ? 10 : v >= 11 ? 8 : v >= 6 ? 7 : 6;
    for (int i = 1; i <= lastWt; ++i) s.D(in.DesignCond.UnitWt[i]);
    s.EndLine();

    // 26-35: surcharges of the wall and slab checks
    if (v >= 33) {
        s.D(in.SurchWall[0]);
        s.D(in.SurchWall[1]);
        s.EndLine();
        s.D(in.SurchWallQuake[0]);
        s.D(in.SurchWallQuake[1]);
        s.EndLine();
        for (int i = 0; i <= 7; ++i) {
            s.D(in.SurchRoom[i]);
            s.D(in.SurchRoomQuake[i]);
            s.EndLine();
        }
    } else {
        double normal = 0, quake = 0;
        s.D(normal);
        s.D(quake);
        s.EndLine();
        in.SurchWall.fill(normal);
        in.SurchWallQuake.fill(quake);
        in.SurchRoom.fill(normal);
        in.SurchRoomQuake.fill(quake);
    }

    // 36: room surcharges per tide level
    auto& rs = in.DesignCond.RoomSurch;
    s.D(rs[1]);
    if (v >= 14) s.D(rs[2]);
    if (v >= 16) s.D(rs[3]);
    s.EndLine();
    if (v < 14) rs[2] = rs[1];

    // 37-38: additional loads on the room self-weight
    if (v >= 35) {
        for (int i = 0; i <= (v >= 37 ? 1 : 0); ++i) {
            s.I(in.ExtraRoomNo[i]);
            s.D(in.ExtraLoad[i]);
            s.EndLine();
        }
    }
    if (v < 37) {
        in.ExtraRoomNo[1] = 0;
        in.ExtraLoad[1] = 0;
        if (v < 35) {
            in.ExtraRoomNo[0] = 0;
            in.ExtraLoad[0] = 0;
        }
    }

    s.I(d.Opt.MomDivCnt);  // 39
    s.EndLine();

    // 40: bar-size limits; old files held the diameters in mm
    s.I(in.BarSizeMax);
    s.I(in.BarSizeMin);
    if (v <= 2) s.E();
    s.EndLine();
    if (v <= 19) {
        in.BarSizeMax = static_cast<std::int16_t>(GetDiaIndex(in.BarSizeMax, d.Opt.RebarStdSw));
        in.BarSizeMin = static_cast<std::int16_t>(GetDiaIndex(in.BarSizeMin, d.Opt.RebarStdSw));
    }

    TransferWaveHeights(s, v, d);  // 41

    if (v >= 28) {  // 42
        for (auto& limit : in.WaveHeightWall) {
            for (auto& wall : limit) {
                for (double& h : wall) s.D(h);
            }
        }
        s.EndLine();
    } else {
        for (auto& limit : in.WaveHeightWall) {
            for (auto& wall : limit) wall.fill(0.0);
        }
    }

    for (int g = 1; g <= 8; ++g) {  // 43-58
        if (v >= 16 || OldRow(g)) TransferProfile(s, in.WaveP[g][0]);
    }
    if (v >= 21) {  // 59-74
        for (int g = 1; g <= 8; ++g) TransferProfile(s, in.WaveP[g][1]);
    }
    if (v >= 13) {  // 75-82
        for (int c = 1; c <= 4; ++c) TransferProfile(s, in.EarthP[c]);
    }

    TransferReactions(s, v, d, 0);  // 83-102
    if (v >= 22) TransferReactions(s, v, d, 1);  // 103-122
    TransferUpliftColumn(s, v, in.Uplift, 0);  // 123-138
    if (v >= 22) TransferUpliftColumn(s, v, in.Uplift, 1);  // 139-154
    if (v >= 26) {
        s.I(in.UpliftTrapFlg);  // 155
        s.EndLine();
        TransferUpliftColumn(s, v, in.UpliftInner, 0);  // 156-171
        TransferUpliftColumn(s, v, in.UpliftInner, 1);  // 172-187
    }

    // 188: dynamic water pressure
    if (v >= 28) {
        s.D(in.DynGroundLevel);
        s.D(in.DynKh);
        if (v >= 29) {
            for (std::int16_t& sw : in.DynWallSw) s.I(sw);
        } else {
            in.DynWallSw.fill(d.Opt.FacilitySw == 1 ? 1 : 0);
        }
        s.EndLine();
    } else {
        in.DynGroundLevel = 0;
        in.DynKh = 0;
        in.DynWallSw.fill(1);
    }

    for (int i = 1; i <= 3; ++i) s.D(in.DesignCond.AllowStress[i]);  // 189
    s.EndLine();

    // 190: materials of the limit-state method
    if (s.Reading()) in.ShrinkStrain[1] = in.ShrinkStrain[2] = in.ShrinkStrain[3] = 0;
    s.D(in.Fyk);
    if (v >= 2) s.D(in.Fuk);
    s.D(in.Fck);
    s.D(in.WlimCoefOut);
    s.D(in.WlimCoefIn);
    if (v >= 14) {
        for (int i = 1; i <= 3; ++i) s.D(in.ShrinkStrain[i]);
    }
    s.D(in.Es);
    s.D(in.Ec);
    s.EndLine();
}

// The surcharges of the head direction's fatigue input are never stored:
// the reader takes the standard direction's room surcharge and no footing
// surcharge.
void HeadSurchargesFromStandard(InputData& in) {
    in.FatInput[1].Surch = in.FatInput[0].Surch;
    for (int k = 1; k <= 4; ++k) in.FatInput[1].FootSurch[k] = 0;
}

// Lines 230 to 368: fatigue input, check points, chloride settings,
// effective-cover additions.
void TransferTail(DataItems& s, int v, DesignData& d) {
    InputData& in = d.Inp;
    FatInputRec& fat0 = in.FatInput[0];
    FatInputRec& fat1 = in.FatInput[1];

    TransferFatCalm(s, fat0);  // 230
    if (v >= 14) {  // 231
        s.D(fat0.Surch);
        for (int k = 1; k <= 4; ++k) s.D(fat0.FootSurch[k]);
        s.EndLine();
    } else {
        fat0.Surch = in.DesignCond.RoomSurch[1];
        for (int k = 1; k <= 4; ++k) fat0.FootSurch[k] = in.Surcharge[k][1][0];
    }
    TransferFatRanks(s, fat0);  // 232-291

    if (v >= 14) {  // 292-299
        ResultData& r = d.Res;
        for (int k = 1; k <= 2; ++k) {
            for (int i = 1; i <= 2; ++i) {
                for (int j = 1; j <= 2; ++j) {
                    s.I(r.ChkPtSection[i][j][k]);
                    s.I(r.ChkPtPoint[i][j][k]);
                    s.EndLine();
                }
            }
        }
    } else {
        InitCheckPointRange();
    }

    ChlorideSetRec& cl = in.ChlorideSet;
    if (v >= 16) {  // 300-301
        s.D(cl.K1);
        s.D(cl.LayerCnt);
        s.D(cl.GammaCl);
        s.D(cl.Clim);
        s.D(cl.DesignLife);
        s.D(cl.Dk);
        s.D(cl.D0);
        s.EndLine();
        for (double& c0 : cl.C0) s.D(c0);
        s.EndLine();
        if (s.Reading()) SetFixedCrackCoefficients(cl);
    } else {
        SetFixedCrackCoefficients(cl);
        cl.Clim = 1.2;
        cl.DesignLife = 50;
        cl.Dk = 0.1;
        cl.D0 = 200;
        cl.C0 = {13, 0, 13, 0, 13, 0};
    }

    if (v >= 23) {
        TransferFatCalm(s, fat1);  // 302
        if (s.Reading()) HeadSurchargesFromStandard(in);
        TransferFatRanks(s, fat1);  // 303-362
    } else if (s.Reading()) {
        // The current layout has the head direction's block, and reading it
        // takes these five from the standard direction; an older file is
        // given the same values, so that it reads alike before and after
        // it is saved in the current layout.
        HeadSurchargesFromStandard(in);
    }

    if (v >= 40) {
        s.I(d.Opt.UseEffCoverFlg);  // 363
        s.EndLine();
        for (auto* add : {&in.EffCoverWallOut, &in.EffCoverWallIn, &in.EffCoverSlabLow,
                          &in.EffCoverSlabUp}) {  // 364-367
            s.D((*add)[0]);
            s.D((*add)[1]);
            s.EndLine();
        }
        s.E(2);  // 368
        s.EndLine();
    }
}

// Codes that choose buttons, list entries or array elements. A value
// outside these ranges can only come from a damaged file; taking it over
// would make the screens or the calculation index outside their tables.
//
// The first code outside its range: its name and the variable (for the
// line it was read from); an empty name when every code is in range.
struct CodeOutOfRange {
    std::string name;
    const void* variable = nullptr;
};

class CodeCheck {
public:
    void operator()(const std::string& name, const std::int16_t& value, int lowest, int highest) {
        if (first.name.empty() && (value < lowest || value > highest)) first = {name, &value};
    }
    CodeOutOfRange first;
};

std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

CodeOutOfRange FirstCodeOutOfRange(const DesignData& d) {
    const InputData& in = d.Inp;
    const OptionData& o = d.Opt;
    CodeCheck check;
    check("DesignMethodSw", o.DesignMethodSw, 0, 1);
    check("FacilitySw", o.FacilitySw, 1, 2);
    check("RebarPitchSw", o.RebarPitchSw, 1, 3);
    check("MomDivCnt", o.MomDivCnt, 1, 8);
    check("RoomCnt(1)", in.RoomCnt[1], 1, 8);
    check("RoomCnt(2)", in.RoomCnt[2], 1, 8);
    check("Footing(0).Kind", in.Footing[0].Kind, 0, 3);
    check("BarSizeMax", in.BarSizeMax, 0, 11);
    check("BarSizeMin", in.BarSizeMin, 0, 11);
    for (int i = 0; i <= 1; ++i) check(Indexed("ExtraRoomNo", i), in.ExtraRoomNo[i], 0, 8);
    for (int r = 1; r <= 20; ++r) {
        for (int dir = 0; dir <= 1; ++dir) {
            check("SlabReaction(" + std::to_string(r) + ", " + std::to_string(dir) + ").Side",
                  in.SlabReaction[r][dir].Side, 1, 2);
        }
    }
    for (int dir = 0; dir <= 1; ++dir) {
        const FatInputRec& f = in.FatInput[dir];
        const std::string rec = Indexed("FatInput", dir);
        check(rec + ".ReactSide", f.ReactSide, 0, 2);
        for (int r = 1; r <= 15; ++r) {
            check(rec + Indexed(".CrestSide", r), f.CrestSide[r], 0, 2);
            check(rec + Indexed(".TroughSide", r), f.TroughSide[r], 0, 2);
        }
    }
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k) {
                const std::string at =
                    "(" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")";
                check("ChkPtSection" + at, d.Res.ChkPtSection[i][j][k], 0, 5);
                check("ChkPtPoint" + at, d.Res.ChkPtPoint[i][j][k], 0, 9);
            }
        }
    }
    return check.first;
}

// Reads everything after line 1 of a project file of version v.
bool ReadProjectItems(DataItems& s, int v, DesignData& d) {
    TransferHead(s, v, d);
    if (!s.Ok()) return false;
    ApplyVersionFixes(v, d);
    TransferTideChecks(s, v, d);
    if (!ConvertHaunchBits(v, d.Opt.HaunchBits)) return false;
    NormaliseOptionCodes(d);
    TransferInputs(s, v, d);
    TransferFactors(s, v, d.Fac);
    TransferTail(s, v, d);
    // Line 369, the end mark, is never read; the current layout's is 2007,
    // an older layout's is taken whatever it holds.
    s.EndOfLayout(true, v == kProjectFileVersion ? "2007" : "");
    return s.Ok();
}

void WriteProjectItems(DataItems& s, DesignData& d) {
    const int v = kProjectFileVersion;
    std::int16_t version = kProjectFileVersion;
    s.I(version);  // 1
    s.EndLine();
    TransferHead(s, v, d);
    TransferTideChecks(s, v, d);
    TransferInputs(s, v, d);
    TransferFactors(s, v, d.Fac);
    TransferTail(s, v, d);
    std::int16_t endMark = 2007;  // 369, never read
    s.I(endMark);
    s.EndLine();
}

// ===========================================================================
// Keeping the previous data when a read fails
// ===========================================================================

// Everything that opening a project may change: the reset, the defaults, the
// project file and the companion file.
struct ProjectSnapshot {
    InputData Inp;
    OptionData Opt;
    FactorData Fac;
    StateData State;
    PathData Path;
    PresentationData Pres;
    CellArr<std::int16_t> BarStateFlg;
    CellArr<std::int16_t> BarDia1;
    CellArr<std::int16_t> BarDia2;
    CellArr<double> BarAs;
    Arr3<std::int16_t, 2, 2, 2> ChkPtPoint;
    Arr3<std::int16_t, 2, 2, 2> ChkPtSection;
    Arr<FootShearRebarRec, 2> FootShearRebar;
};

ProjectSnapshot TakeSnapshot(const DesignData& d) {
    return ProjectSnapshot{d.Inp,         d.Opt,         d.Fac,         d.State,
                           d.Path,        d.Pres,        d.Res.BarStateFlg, d.Res.BarDia1,
                           d.Res.BarDia2, d.Res.BarAs,   d.Res.ChkPtPoint,  d.Res.ChkPtSection,
                           d.Res.FootShearRebar};
}

void RestoreSnapshot(const ProjectSnapshot& s, DesignData& d) {
    d.Inp = s.Inp;
    d.Opt = s.Opt;
    d.Fac = s.Fac;
    d.State = s.State;
    d.Path = s.Path;
    d.Pres = s.Pres;
    d.Res.BarStateFlg = s.BarStateFlg;
    d.Res.BarDia1 = s.BarDia1;
    d.Res.BarDia2 = s.BarDia2;
    d.Res.BarAs = s.BarAs;
    d.Res.ChkPtPoint = s.ChkPtPoint;
    d.Res.ChkPtSection = s.ChkPtSection;
    d.Res.FootShearRebar = s.FootShearRebar;
}

void ShowReadError(const fs::path& path, const ReadFailure& failure) {
    plat::MsgBox(ReadErrorMessage(path, failure), plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// What a file that could not get back what it held before a failed save
// holds now, and where its old file is: the engineer must know that the
// folder holds files of two saves, and where the only copy of the old one is.
std::string UnrestoredNote(const FileSet::Unrestored& file) {
    if (file.kept.empty()) {
        return PathToUtf8(file.target) +
               "は削除できず、今回保存した内容のまま残っています（保存前にはなかったファイルです）。";
    }
    return PathToUtf8(file.target) + "は元に戻せず、今回保存した内容になっています。元の内容は" +
           PathToUtf8(file.kept) + "に残っています。";
}

// The file that could not be written, and below it each file that a failed
// save could not put back as it was.
void ShowWriteError(const fs::path& file, const std::vector<FileSet::Unrestored>& unrestored) {
    std::string text = PathToUtf8(file) + "書き込み中にエラー発生";
    for (const FileSet::Unrestored& u : unrestored) text += "\r" + UnrestoredNote(u);
    plat::MsgBox(text, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

void ShowNewerVersion() {
    plat::MsgBox(
        "現在のシステムより新しいバージョンのシステムで作成されたデータは読み込めません。\r"
        "データの読み込みを中止します。",
        plat::MB_OK | plat::MB_ICONINFORMATION, "読み込みエラー");
}

// Opens `path` for reading; on failure says why in `failure`.
bool OpenForReading(TextReader& reader, const fs::path& path, ReadFailure& failure) {
    failure.file = path;
    if (!reader.Open(path)) {
        failure.reason = OpenFailureReason(path);
        return false;
    }
    if (reader.Eof()) {
        failure.reason = kReasonEmpty;
        return false;
    }
    return true;
}

// The failure of an item stream, in the file it read.
bool Refused(const DataItems& items, ReadFailure& failure) {
    if (items.Ok()) return false;
    failure.reason = items.Failure().reason;
    failure.line = items.Failure().line;
    return true;
}

// 0 read, 1 newer version, -1 error with its reason in `failure`; the data
// may be half-read on -1.
int ReadFiles(DesignData& d, ReadFailure& failure) {
    TextReader project;
    if (!OpenForReading(project, d.Path.DataPath, failure)) return -1;
    DataItems s(project);
    std::int16_t v = 0;
    s.I(v);
    if (!s.Ok() || v < 0) {
        failure.reason = "ケーソン部材設計のデータファイルではありません。";
        failure.line = 1;
        return -1;
    }
    if (v > kProjectFileVersion) {
        ShowNewerVersion();
        return 1;
    }
    s.EndLine();
    if (!ReadProjectItems(s, v, d)) {
        // Every item read, the old haunch places could not be converted.
        s.Fail("「HaunchBits」の値が範囲外です。", &d.Opt.HaunchBits);
        Refused(s, failure);
        return -1;
    }

    const CodeOutOfRange bad = FirstCodeOutOfRange(d);
    if (!bad.name.empty()) s.Fail("「" + bad.name + "」の値が範囲外です。", bad.variable);
    if (Refused(s, failure)) return -1;

    TextReader companion;
    if (!OpenForReading(companion, CompanionPath(d.Path.DataBase), failure)) return -1;
    DataItems c(companion);
    TransferCompanion(c, v);
    c.EndOfLayout();
    if (Refused(c, failure)) return -1;
    // The project opens; the engineer is told before a save can turn the
    // characters that could not be decoded into "?".
    if (s.UndecodableLine() > 0) {
        plat::MsgBox(UndecodableNotice(d.Path.DataPath, s.UndecodableLine(), s.UndecodableItem()),
                     plat::MB_OK | plat::MB_ICONINFORMATION);
    }
    return 0;
}

}  // namespace

// ===========================================================================
// Saving and opening
// ===========================================================================

int WriteDataFile(const fs::path& oldBase) {
    DesignData& d = D();
    const fs::path companionPath = CompanionPath(d.Path.DataBase);
    TextWriter project;
    TextWriter companion;
    FileSet files;
    // The file named in the message: the one that could not be written.
    // Without a project path there is no file; the program folder stands
    // for it.
    fs::path failed = d.Path.DataPath.empty() ? d.Path.WorkDir : d.Path.DataPath;
    bool ok = !d.Path.DataPath.empty() && project.Open(d.Path.DataPath);
    if (ok) {
        failed = companionPath;
        ok = companion.Open(companionPath);
    }
    if (ok) {
        DataItems p(project);
        WriteProjectItems(p, d);
        DataItems c(companion);
        TransferCompanion(c, kProjectFileVersion);
        failed = p.Ok() ? companionPath : d.Path.DataPath;
        ok = p.Ok() && c.Ok();
    }
    // Every file of the save is written out complete before any goes in
    // place, and then all replace the old ones as one change: a project
    // file never lies beside a companion file (or exchange files) of
    // another save.
    if (ok) {
        failed = d.Path.DataPath;
        ok = files.Add(project);
    }
    if (ok) {
        failed = companionPath;
        ok = files.Add(companion);
    }
    ok = ok && AddExchangeCopies(oldBase, d.Path.DataBase, files, &failed);
    std::vector<FileSet::Unrestored> unrestored;
    ok = ok && files.Replace(&failed, &unrestored);
    if (!ok) {
        ShowWriteError(failed, unrestored);
        return -1;
    }
    return 0;
}

int ReadDataFile(ReadFailure* failure) {
    DesignData& d = D();
    const ProjectSnapshot before = TakeSnapshot(d);
    ReadFailure why;
    const int result = ReadFiles(d, why);
    if (result != 0) RestoreSnapshot(before, d);
    if (result < 0) ShowReadError(d.Path.DataPath, why);
    if (failure) *failure = result < 0 ? why : ReadFailure{};
    return result;
}

int OpenDataFile(const fs::path& path, ReadFailure* failure) {
    DesignData& d = D();
    const ProjectSnapshot before = TakeSnapshot(d);
    d.Path.DataPath = path;
    d.Path.DataBase = ProjectBase(path);
    ResetState();
    InitData();
    const int result = ReadDataFile(failure);
    if (result < 0) RestoreSnapshot(before, d);
    if (result == 1) {
        d.Path.DataPath.clear();
        d.Path.DataBase = path.parent_path() / "";
    }
    return result;
}

}  // namespace core
