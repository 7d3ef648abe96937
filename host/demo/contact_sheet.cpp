/*
 * Shrinks pictures into a grid of thumbnails while their rows stream in. begin() works out the
 * column ranges, addRow() sums rows into columnSums_, and endThumbnailRow() averages them into
 * strip_, which goes to the PNG writer when a grid row is complete. png_ doubles as the error
 * state: once it is reset, later calls write nothing and finish() returns false. Each begin() must
 * be followed by exactly `height` rows before the next begin() or finish().
 */
#include "demo/contact_sheet.h"

#include <algorithm>

namespace host {

namespace {

constexpr int kGap = 8;
constexpr unsigned char kBackdrop = 40;
// The sheet has no transparency: its rows are RGB, a quarter less to hold and to deflate.
constexpr int kSheetChannels = 3;

// The picture's rows (or columns) that thumbnail row i of n sums: [first, last).
int firstOf(int i, int picture, int thumb) { return int(long(i) * picture / thumb); }
// Covers at least one row, even of a picture smaller than its thumbnail. 10 rows into 4 give
// [0,2), [2,5), [5,7), [7,10); 2 rows into 4 give [0,1), [0,1), [1,2), [1,2).
int lastOf(int i, int picture, int thumb) {
    return std::max(firstOf(i, picture, thumb) + 1, int(long(i + 1) * picture / thumb));
}

}  // namespace

ContactSheet::ContactSheet(const std::string& out, int count, int columns, int thumbWidth, int thumbHeight)
    : count_(count),
      columns_(std::max(1, std::min(columns, count))),
      thumbWidth_(thumbWidth),
      thumbHeight_(thumbHeight),
      width_(columns_ * thumbWidth + (columns_ + 1) * kGap) {
    // png_ stays null here, which makes finish() return false.
    if (count <= 0 || columns <= 0 || thumbWidth <= 0 || thumbHeight <= 0) return;
    // Rounded up: 7 pictures in 5 columns take 2 rows, and with 192 x 256 thumbnails the sheet is
    // 1008 x 536.
    const int rows = (count + columns_ - 1) / columns_;
    png_ = std::make_unique<engine::render::PngWriter>(out, width_, rows * thumbHeight + (rows + 1) * kGap,
                                                       engine::render::PngPixels::Rgb);
    backdrop_.assign(std::size_t(width_) * kSheetChannels, kBackdrop);
    strip_.resize(backdrop_.size() * std::size_t(thumbHeight));
    clearStrip();
    for (int y = 0; y < kGap; ++y) png_->addRow(backdrop_.data());
}

void ContactSheet::begin(int width, int height) {
    // The picture before was cut short, so its thumbnail lacks rows and the sheet is given up.
    if (index_ >= 0 && rowsIn_ != pictureHeight_) png_.reset();
    if (!png_ || ++index_ >= count_ || width <= 0 || height <= 0) {
        png_.reset();
        return;
    }
    pictureWidth_ = width;
    pictureHeight_ = height;
    rowsIn_ = 0;
    thumbRow_ = 0;
    firstColumn_.resize(std::size_t(thumbWidth_));
    lastColumn_.resize(std::size_t(thumbWidth_));
    for (int x = 0; x < thumbWidth_; ++x) {
        firstColumn_[std::size_t(x)] = firstOf(x, width, thumbWidth_);
        lastColumn_[std::size_t(x)] = lastOf(x, width, thumbWidth_);
    }
    columnSums_.resize(std::size_t(width) * 4);
}

void ContactSheet::addRow(const unsigned char* rgba) {
    // A row before the first begin(), or beyond the picture's height, spoils the sheet.
    if (!png_ || index_ < 0 || rowsIn_ == pictureHeight_) {
        png_.reset();
        return;
    }
    const int y = rowsIn_++;
    // A picture smaller than its thumbnail gives one row to several thumbnail rows.
    while (thumbRow_ < thumbHeight_ && firstOf(thumbRow_, pictureHeight_, thumbHeight_) <= y) {
        addToThumbnail(rgba, firstOf(thumbRow_, pictureHeight_, thumbHeight_) == y);
        // The range runs on into later rows, so its sums must wait for them. When it ends here,
        // the next thumbnail row may start with this same row.
        if (lastOf(thumbRow_, pictureHeight_, thumbHeight_) != y + 1) break;
        endThumbnailRow();
    }
    if (rowsIn_ == pictureHeight_) endPicture();
}

void ContactSheet::addToThumbnail(const unsigned char* rgba, bool first) {
    // Through a local: a store through the member could alias `rgba`, which would keep the
    // loops from being vectorised.
    unsigned* __restrict sums = columnSums_.data();
    const std::size_t n = columnSums_.size();
    // A thumbnail row's first picture row starts the sums: they need no clearing.
    if (first)
        for (std::size_t i = 0; i < n; ++i) sums[i] = rgba[i];
    else
        for (std::size_t i = 0; i < n; ++i) sums[i] += rgba[i];
}

void ContactSheet::endThumbnailRow() {
    const int y = thumbRow_++;
    const unsigned rows = unsigned(lastOf(y, pictureHeight_, thumbHeight_) - firstOf(y, pictureHeight_, thumbHeight_));
    // With 192-wide thumbnails the third picture of a grid row starts at 8 + 2 * 200 = 408.
    const int left = kGap + (index_ % columns_) * (thumbWidth_ + kGap);
    unsigned char* to = &strip_[(std::size_t(y) * width_ + left) * kSheetChannels];
    for (int x = 0; x < thumbWidth_; ++x, to += kSheetChannels) {
        const int first = firstColumn_[std::size_t(x)], last = lastColumn_[std::size_t(x)];
        // The pixels in the box: 4 rows by 3 columns divide the sums by 12.
        const unsigned n = rows * unsigned(last - first);
        unsigned sum[4] = {0, 0, 0, 0};
        for (int from = first; from < last; ++from)
            for (int c = 0; c < 4; ++c) sum[c] += columnSums_[std::size_t(from) * 4 + c];
        for (int c = 0; c < 3; ++c) to[c] = static_cast<unsigned char>(sum[c] / n);
    }
}

void ContactSheet::endPicture() {
    // The strip is written when its grid row is full or the last picture is in.
    if (index_ % columns_ != columns_ - 1 && index_ != count_ - 1) return;
    for (int y = 0; y < thumbHeight_; ++y) png_->addRow(strip_.data() + backdrop_.size() * y);
    for (int y = 0; y < kGap; ++y) png_->addRow(backdrop_.data());
    // Otherwise a partly filled last row would repeat thumbnails of the row above in its empty
    // cells.
    clearStrip();
}

void ContactSheet::clearStrip() {
    for (int y = 0; y < thumbHeight_; ++y)
        std::copy(backdrop_.begin(), backdrop_.end(), strip_.begin() + backdrop_.size() * y);
}

// The returned entry holds `sheet` by reference, so the sheet must outlive it. The sheet takes the
// place of the caller's own row observer, and an entry without a shot stays without one.
GameEntry shootingInto(const GameEntry& entry, ContactSheet& sheet) {
    GameEntry shooting = entry;
    if (entry.shot)
        shooting.shot = [shot = entry.shot, &sheet](const std::string& file, int width, int height,
                                                    const engine::render::RowObserver&) {
            sheet.begin(width, height);
            return shot(file, width, height, [&sheet](const unsigned char* row) { sheet.addRow(row); });
        };
    return shooting;
}

bool ContactSheet::finish() {
    // Too few pictures, or a last one cut short, drop the writer before it can complete the file.
    if (index_ != count_ - 1 || rowsIn_ != pictureHeight_) png_.reset();
    const bool written = png_ && png_->finish();
    png_.reset();
    return written;
}

}  // namespace host
