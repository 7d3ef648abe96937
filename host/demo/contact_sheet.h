#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/png.h"
#include "sim/simulator.h"

namespace host {

// One PNG of `count` pictures, shrunk to thumbnails (box-filtered) in a grid, in order. The
// pictures arrive a row at a time, as they are drawn; a row of thumbnails is held until its
// last picture is in, never the whole sheet nor a picture.
class ContactSheet {
public:
    ContactSheet(const std::string& out, int count, int columns = 5, int thumbWidth = 192, int thumbHeight = 256);

    // The next picture, `width` x `height`: its rows follow, top first.
    void begin(int width, int height);
    // One row of the picture begun last: width * 4 bytes of RGBA.
    void addRow(const unsigned char* rgba);
    // True when all `count` pictures arrived whole and the sheet was written; otherwise no
    // file is left.
    bool finish();

private:
    void addToThumbnail(const unsigned char* rgba, bool first);
    void endThumbnailRow();
    void endPicture();
    void clearStrip();

    int count_;
    int columns_;
    int thumbWidth_;
    int thumbHeight_;
    int width_;
    // Let go of, and its file with it, once something went wrong.
    std::unique_ptr<engine::render::PngWriter> png_;
    std::vector<unsigned char> backdrop_;  // one row of the sheet, RGB
    std::vector<unsigned char> strip_;     // the row of thumbnails being filled, RGB

    // The picture coming in.
    int index_ = -1;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int rowsIn_ = 0;
    int thumbRow_ = 0;
    std::vector<int> firstColumn_, lastColumn_;  // the picture's columns for each thumbnail column, last exclusive
    // The picture's rows summed down each channel of each column, for the thumbnail row
    // being made: added row by row, across only once the row is done.
    std::vector<unsigned> columnSums_;
};

// `entry` with each of its shots landing in `sheet` too, as the shot is written.
GameEntry shootingInto(const GameEntry& entry, ContactSheet& sheet);

}  // namespace host
