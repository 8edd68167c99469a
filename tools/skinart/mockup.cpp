/*
 * Paints a sample window by stretching pieces of the frame and control pictures into place, then
 * returns it on a plain backdrop. The frame bands and client texture go down first, then the
 * caption buttons and title, then the controls, with later layers covering earlier ones. tile9
 * does the stretching, and horizontalFace looks up a control face by name for it. The corners are
 * cleared after painting ends, because the title and bottom bands paint over them.
 */
#include "mockup.h"

#include <QFont>
#include <QPainter>

#include "caption_button_art.h"
#include "control_art.h"
#include "frame_art.h"
#include "skin_colours.h"

namespace vornaxel::skinart {

namespace {

// Draws `source` into `target` keeping the parts before x0/y0 and from x1/y1 on, repeating
// the middle: the way the skin's stretch points are meant to be used.
void tile9(QPainter& p, const QImage& source, const QRect& target, int x0, int x1, int y0, int y1) {
  const int sw = source.width(), sh = source.height();
  const int tw = target.width(), th = target.height();
  const int xs[4] = {0, x0, x1, sw};
  const int ys[4] = {0, y0, y1, sh};
  // The end parts keep their source size and the middle takes what is left. The title band, 285
  // wide with stops at 9 and 274, puts its right part at 601 - (285 - 274) = 590.
  const int txs[4] = {0, x0, tw - (sw - x1), tw};
  const int tys[4] = {0, y0, th - (sh - y1), th};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const QRect src(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      const QRect dst(txs[i], tys[j], txs[i + 1] - txs[i], tys[j + 1] - tys[j]);
      // Equal stops give an empty middle part. Skipping it matters, since the loops below would
      // otherwise step by zero and never end.
      if (src.isEmpty() || dst.isEmpty()) continue;
      p.save();
      // Copies are drawn whole and the clip trims the last: the title's 581 middle columns take
      // three 265-wide copies, the third cut to 51.
      p.setClipRect(dst.translated(target.topLeft()));
      for (int y = dst.top(); y < dst.top() + dst.height(); y += src.height())
        for (int x = dst.left(); x < dst.left() + dst.width(); x += src.width())
          p.drawImage(target.topLeft() + QPoint(x, y), source, src);
      p.restore();
    }
  }
}

void horizontalFace(QPainter& p, const QImage& controls, const QString& face, const QRect& at,
                    int x0, int x1) {
  const QImage img = controls.copy(controlFace(face));
  // Both vertical stops equal the face's height, so the whole height counts as the fixed top part
  // and the face repeats sideways only. `at` has to be as tall as the face, as nothing stretches
  // it downwards.
  tile9(p, img, at, x0, x1, img.height(), img.height());
}

}  // namespace

QImage composeMockup() {
  const int W = 601, H = 562;
  const QImage main = drawMainPicture();
  const QImage mask = drawMaskPicture();
  const QImage buttons = drawCaptionButtons();
  const QImage controls = drawControls();

  QImage window(W, H, QImage::Format_ARGB32);
  window.fill(Qt::transparent);
  QPainter p(&window);

  // Frame bands and the repeated client area.
  tile9(p, main.copy(0, 0, 285, 27), QRect(0, 0, W, 27), 9, 274, 27, 27);
  tile9(p, main.copy(0, 206, 285, 4), QRect(0, H - 4, W, 4), 8, 274, 4, 4);
  tile9(p, main.copy(0, 27, 4, 179), QRect(0, 27, 4, H - 31), 4, 4, 2, 173);
  tile9(p, main.copy(281, 27, 4, 179), QRect(W - 4, 27, 4, H - 31), 4, 4, 3, 173);
  const QImage client = main.copy(4, 27, 277, 179);
  for (int y = 27; y < H - 4; y += client.height())
    for (int x = 4; x < W - 4; x += client.width()) {
      p.save();
      // Copies start at x 4, 281 and 558 and at y 27, 206 and 385; the clip keeps the last ones
      // off the right and bottom borders.
      p.setClipRect(4, 27, W - 8, H - 31);
      p.drawImage(x, y, client);
      p.restore();
    }

  // Caption buttons from the right: close, minimise (hovered here), roll-up, tray.
  p.drawImage(W - 24, 5, buttons, 50, 2, 21, 21);
  p.drawImage(W - 47, 5, buttons, 3, 71, 21, 21);
  p.drawImage(W - 70, 5, buttons, 50, 117, 21, 21);
  p.drawImage(W - 93, 5, buttons, 50, 94, 21, 21);

  QFont title("Arial");
  title.setPixelSize(16);
  title.setBold(true);
  p.setFont(title);
  // Ends at x 507, just short of the leftmost button at 508.
  const QRect text(9, 6, W - 93 - 9 - 1, 18);
  // The white copy, one pixel down and right, must go first so that the caption colour lands on
  // top of it.
  p.setPen(Qt::white);
  p.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Vornaxel——开始咆哮吧！"));
  p.setPen(QColor(kCaptionText));
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Vornaxel——开始咆哮吧！"));

  // Client controls, at their places in the window's layout.
  p.translate(4, 27);
  QFont font("Arial");
  font.setPixelSize(14);
  p.setFont(font);
  tile9(p, controls.copy(controlFace("panel")), QRect(0, 0, 593, 49), 5, 53, 6, 45);
  p.fillRect(QRect(365, 1, 227, 47), QColor(0xF0, 0xC0, 0x40));  // banner stand-in
  tile9(p, controls.copy(controlFace("groupbox")), QRect(8, 64, 153, 65), 4, 54, 19, 41);
  p.setPen(QColor(kCaptionText));
  p.drawText(QRect(9, 65, 151, 13), Qt::AlignCenter, QString::fromUtf8("您的性别"));
  // Paired with `items` by index, so the first choice shows as selected.
  const QRect marks[2] = {controlFace("radiobox.check"), controlFace("radiobox.uncheck")};
  const char* items[2] = {"男", "女"};
  for (int i = 0; i < 2; ++i) {
    const QPoint at(9 + 1 + i * 75, 80 + 16);
    p.drawImage(at + QPoint(2, 1), controls, marks[i]);
    p.setPen(Qt::black);
    p.drawText(QRect(at + QPoint(20, 0), QSize(40, 17)), Qt::AlignVCenter,
               QString::fromUtf8(items[i]));
  }
  // Tops, prompts and edit boxes share one index, so the three arrays must keep the same length
  // and order.
  const int labelTops[5] = {144, 206, 296, 358, 421};
  const int editTops[5] = {171, 234, 323, 386, 446};
  const char* prompts[5] = {"您的职业", "什么时候开始干这行的？", "您对职业评价",
                            "工作中最常见事件", "您的业余爱好"};
  for (int i = 0; i < 5; ++i) {
    horizontalFace(p, controls, "label", QRect(8, labelTops[i], 153, 19), 4, 31);
    p.setPen(Qt::black);
    p.drawText(QRect(11, labelTops[i] + 2, 147, 15), Qt::AlignVCenter,
               QString::fromUtf8(prompts[i]));
    horizontalFace(p, controls, "edit", QRect(8, editTops[i], 153, 21), 4, 51);
  }
  p.setPen(Qt::black);
  p.drawText(QRect(11, 174, 140, 15), Qt::AlignVCenter, QString::fromUtf8("程序员"));
  tile9(p, controls.copy(controlFace("memo")), QRect(200, 64, 361, 353), 3, 55, 3, 48);
  p.setPen(Qt::red);
  p.drawText(QRect(204, 68, 353, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QString::fromUtf8("填好左边的问题，点“开始咆哮”！！！"));
  // Covers the memo's lowest 113 rows, down to its bottom edge at 64 + 353 = 417, so it has to
  // follow the memo.
  p.fillRect(QRect(200, 417 - 113, 361, 113), QColor(0xF0, 0xC0, 0x40));
  horizontalFace(p, controls, "button", QRect(248, 464, 75, 22), 3, 35);
  horizontalFace(p, controls, "button.hover", QRect(368, 464, 75, 22), 3, 35);
  p.setPen(Qt::black);
  p.drawText(QRect(248, 464, 75, 22), Qt::AlignCenter, QString::fromUtf8("开始咆哮"));
  p.drawText(QRect(368, 464, 75, 22), Qt::AlignCenter, QString::fromUtf8("重新咆哮"));
  // The status bar is not skinned: a plain strip.
  p.fillRect(QRect(0, 531 - 19, 593, 19), QColor(0xF0, 0xF0, 0xF0));
  p.end();

  // Shape: cut the mask's corners.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Maps the window onto the 285 x 210 mask without scaling the corners: x 600 reads column
      // 284, while the columns between the two ends all read 142. Rows work the same way around
      // 105.
      const int mx = x < 142 ? x : x >= W - 143 ? x - (W - 285) : 142;
      const int my = y < 105 ? y : y >= H - 105 ? y - (H - 210) : 105;
      // Index 0 marks the inside of the shape, and any other index is cut away.
      if (mask.pixelIndex(mx, my) != 0) window.setPixel(x, y, qRgba(0, 0, 0, 0));
    }

  // Leaves a 20-pixel margin on each side, so the result is 641 x 602 and the cleared corners show
  // the backdrop.
  QImage desk(W + 40, H + 40, QImage::Format_RGB32);
  desk.fill(QColor(0x4A, 0x5A, 0x6E));
  QPainter d(&desk);
  d.drawImage(20, 20, window);
  return desk;
}

}  // namespace vornaxel::skinart
