// The dialog template, its layout in pixels, the menu, the about box and what
// the controls tell assistive technology.
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cstdlib>

#include "ui/main_dialog/about_dialog.h"
#include "ui/main_dialog/window_resources.h"
#include "ui/templates/dialog_builder.h"
#include "ui/templates/dialog_template.h"
#include "ui/templates/dialog_units.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest pairs this slot with the test of the same name without the suffix and runs that test
  // once per row it adds, so each row is one independent case.
  void BaseUnitsFollowWindowsArithmetic_data();
  void BaseUnitsFollowWindowsArithmetic();
  void FitRaisesBaseUnitsUntilEveryTextFits();
  void TemplateHoldsTheThirtyNineControls();
  void ControlsArePlacedByDialogUnits();
  void NoTextIsClipped();
  void WindowTitleMenuAndIcon();
  void ListAndFileNameTakeTheRoomOfALargerWindow();
  void OnlyControlsTakeTheTabFocus();
  void ItemListColumns();
  void LabelsShareTheLineOfTheirControls();
  void AccessibleNamesFollowTheLabels();
  void AboutBoxFromItsTemplate();
};

void LayoutTest::BaseUnitsFollowWindowsArithmetic_data() {
  QTest::addColumn<int>("lettersWidth");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("du");
  QTest::addColumn<int>("expectX");
  QTest::addColumn<int>("expectY");
  // 52 letters of 312 px: average 6 px, so 4 du = 6 px and 8 du = height.
  QTest::newRow("6x12") << 312 << 12 << 271 << 407 << 407;
  // Per the row's name, 350 px over 52 letters (about 6.73) comes to a horizontal base of 7. Then
  // 2 du give 2 * 7 / 4 = 3.5 px, expected as 4, and vertically 2 * 17 / 8 = 4.25 px gives 4.
  QTest::newRow("7x17 rounds half up") << 350 << 17 << 2 << 4 << 4;
  // One du is 6 / 4 = 1.5 px across and 12 / 8 = 1.5 px down, and both are expected to come out as
  // 2.
  QTest::newRow("1.5 px rounds up") << 312 << 12 << 1 << 2 << 2;
  // Zero dialog units must map to zero pixels on both axes, whatever the font.
  QTest::newRow("zero") << 312 << 12 << 0 << 0 << 0;
}

void LayoutTest::BaseUnitsFollowWindowsArithmetic() {
  QFETCH(int, lettersWidth);
  QFETCH(int, height);
  QFETCH(int, du);
  QFETCH(int, expectX);
  QFETCH(int, expectY);
  const BaseUnits units = BaseUnitsFromFont(lettersWidth, height);
  QCOMPARE(DialogUnitsToPixelsX(du, units), expectX);
  QCOMPARE(DialogUnitsToPixelsY(du, units), expectY);
}

void LayoutTest::FitRaisesBaseUnitsUntilEveryTextFits() {
  const BaseUnits font{6, 12};
  // 28 du at base 6 give 42 px; a text of 60 px needs base 9 (63 px), not 8 (56 px).
  const ControlNeed needs[] = {{28, 8, 60, 12}, {95, 12, 100, 20}, {0, 0, 500, 500}};
  const BaseUnits fitted = FitBaseUnits(font, needs);
  QCOMPARE(fitted.x, 9);
  QCOMPARE(fitted.y, 13);  // 12 du must give 20 px: 12 * 13 / 8 = 19.5, rounded up
  // A need already met at the font's own base units (28 du at base 6 give exactly 42 px) must
  // leave them unchanged.
  const ControlNeed fits[] = {{28, 8, 42, 12}};
  QCOMPARE(FitBaseUnits(font, fits), font);
}

void LayoutTest::TemplateHoldsTheThirtyNineControls() {
  const DialogTemplate dialog = LoadDialogTemplate(kMainDialogTemplate);
  QCOMPARE(dialog.caption, U("ロウスミス"));
  QCOMPARE(dialog.size, QSize(271, 278));
  // 39 template entries hold 33 ids, checked below, so six entries carry kNoControlId and are
  // matched to widgets by their text elsewhere.
  QCOMPARE(dialog.controls.size(), 39);
  // Template order is tab order; spot-check its ends and the shared places.
  QCOMPARE(dialog.controls.first().id, 1027);
  QCOMPARE(dialog.controls.last().id, 1030);
  QList<int> ids;
  for (const ControlTemplate& control : dialog.controls) {
    // Only entries with an id are listed, so the expected list is the tab order of addressable
    // controls with id-less labels and frames left out.
    if (control.id != kNoControlId) ids.append(control.id);
  }
  QCOMPARE(ids.size(), 33);
  const QList<int> expected = {1027, 1028, 1000, 1001, 1003, 1016, 1004, 1005, 1010, 1011, 1012,
                               1026, 1008, 1015, 1021, 1013, 1022, 1025, 1023, 1009, 1006, 1014,
                               1007, 1019, 1002, 1031, 2,    1018, 1017, 1020, 1024, 1029, 1030};
  QCOMPARE(ids, expected);
  // Index 6 counts every template entry, id-less ones included, so this is the seventh entry in
  // template order.
  const ControlTemplate& easy = dialog.controls[6];
  QCOMPARE(easy.text, U("オプション無し　（お手軽モード）"));
  QCOMPARE(easy.rect, QRect(36, 94, 95, 12));
}

void LayoutTest::ControlsArePlacedByDialogUnits() {
  WindowFixture f;
  const DialogTemplate dialog = LoadDialogTemplate(kMainDialogTemplate);
  // Recover the base units from one control and check every other against them.
  QWidget* list = f.window->Control(id::kItemList);
  // The item list's template size is 223 x 58 du. Integer division truncates back to the base unit
  // because rounding adds less than one unit: at base 6, 223 * 6 / 4 = 334.5 becomes 335, and 335
  // * 4 / 223 is about 6.01, which gives 6.
  const int baseX = list->width() * 4 / 223;
  const int baseY = list->height() * 8 / 58;
  const BaseUnits units{baseX, baseY};
  for (const ControlTemplate& control : dialog.controls) {
    // Entries without an id have no widget to look up, and combo boxes are left out of the exact
    // geometry check.
    if (control.id == kNoControlId || control.kind == "combo") continue;
    const QWidget* widget = f.window->Control(control.id);
    const QRect expected(DialogUnitsToPixelsX(control.rect.x(), units),
                         DialogUnitsToPixelsY(control.rect.y(), units),
                         DialogUnitsToPixelsX(control.rect.width(), units),
                         DialogUnitsToPixelsY(control.rect.height(), units));
    const QRect placed = widget->geometry();
    // Only the horizontal placement is exact for label boxes; their vertical position is checked
    // through the rendered text instead.
    if (control.labelFor != kNoControlId) {
      // A label box keeps its columns; its line follows the control it names.
      QVERIFY2(placed.left() == expected.left() && placed.width() == expected.width(),
               qPrintable(QString::number(control.id)));
      continue;
    }
    // The control id goes into the failure message so a mismatch names the control.
    QVERIFY2(placed == expected, qPrintable(QString::number(control.id)));
  }
  // Shared places: 1013 covers the serial boxes, 1017 and 1020 share a corner.
  QCOMPARE(f.window->Control(id::kStringLabel)->pos(), f.window->Control(id::kDataLenLabel)->pos());
}

void LayoutTest::NoTextIsClipped() {
  WindowFixture f;
  const DialogTemplate dialog = LoadDialogTemplate(kMainDialogTemplate);
  const auto children = f.window->findChildren<QWidget*>();
  for (const ControlTemplate& control : dialog.controls) {
    const QWidget* widget = nullptr;
    if (control.id != kNoControlId) {
      widget = f.window->Control(control.id);
    } else {
      // An id-less entry is matched to a label with the same text. The loop has no break, so the
      // last matching label wins.
      for (QWidget* child : children) {
        const auto* label = qobject_cast<QLabel*>(child);
        if (label && label->text() == control.text) widget = label;
      }
      // Group frames are skipped after the lookup, so neither their presence nor their width is
      // checked.
      if (control.kind == "group") continue;
    }
    QVERIFY2(widget, qPrintable(control.text));
    QStringList texts;
    // A line edit's current value must fit as well as its template text; an empty value adds
    // nothing.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      if (!edit->text().isEmpty()) texts.append(edit->text());
    }
    for (const QString& text : TextsOf(widget, control, {})) texts.append(text);
    const QSize need = NeededSize(widget, texts);
    QVERIFY2(widget->width() >= need.width(), qPrintable(QStringLiteral("%1 %2: %3 < %4")
                                                             .arg(control.id)
                                                             .arg(texts.join('|'))
                                                             .arg(widget->width())
                                                             .arg(need.width())));
  }
  // The texts shown later fit where they appear.
  const QSize labelNeed = NeededSize(f.Edit(id::kItemNoLabel), {U("アイテム番号")});
  QVERIFY(f.Edit(id::kItemNoLabel)->width() >= labelNeed.width());
  QVERIFY(f.Button(id::kGenerate)->width() >=
          NeededSize(f.Button(id::kGenerate), {U("キャンセル")}).width());
  QVERIFY(f.Edit(id::kSizeEstimate)->width() >=
          NeededSize(f.Edit(id::kSizeEstimate), {U("サイズオーバー")}).width());
}

void LayoutTest::WindowTitleMenuAndIcon() {
  WindowFixture f;
  QCOMPARE(f.window->windowTitle(), U("ロウスミス"));
  QVERIFY(!f.window->windowIcon().isNull());
  QVERIFY(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
  // A maximum size above the current size on both axes shows the window can actually grow, not
  // merely that it has a maximize button.
  QVERIFY(f.window->maximumSize().width() > f.window->width());
  QVERIFY(f.window->maximumSize().height() > f.window->height());
  // The dialog units checked elsewhere derive from this 9-point font, so a different size would
  // shift every pixel expectation.
  QCOMPARE(f.window->font().pointSize(), 9);

  const QMenuBar* bar = f.window->findChild<QMenuBar*>();
  QVERIFY(bar);
  QStringList popups;
  for (const QAction* action : bar->actions()) popups.append(action->text());
  QCOMPARE(popups, QStringList({U("ファイル(&F)"), U("編集(&E)"), U("表示(&V)"), U("ヘルプ(&H)")}));
  QCOMPARE(f.window->MenuCommand(id::kMenuSaveSettings)->text(), U("設定内容の保存(&S)"));
  QCOMPARE(f.window->MenuCommand(id::kMenuOpenSettings)->text(), U("設定内容を開く(&O)"));
  QCOMPARE(f.window->MenuCommand(id::kMenuExit)->text(), U("終了(&X)"));
  QCOMPARE(f.window->MenuCommand(id::kMenuAbout)->text(), U("バージョン情報(&A)"));
  QCOMPARE(f.window->MenuCommand(id::kMenuPreview)->text(), U("プレビュー(&P)"));
  QCOMPARE(f.window->MenuCommand(id::kMenuEditItem)->text(), U("項目の変更(&M)…"));
  QCOMPARE(f.window->MenuCommand(id::kMenuOutputOptions)->text(), U("出力オプション(&T)…"));
}

// A larger window gives its room to the item list (and the frame round it) and
// to the file name; the row below the list moves down, 参照 moves right, and
// every other control keeps its place. Smaller than the template, it scrolls.
void LayoutTest::ListAndFileNameTakeTheRoomOfALargerWindow() {
  WindowFixture f;
  const QSize grow(120, 90);
  QWidget* client = f.window->findChild<QWidget*>(QStringLiteral("client"));
  QVERIFY(client);
  const QSize templateSize = client->size();
  // Geometry of every direct child of the client, taken before the resize. Entries are removed as
  // they are checked, so what is left must be unchanged.
  QHash<QWidget*, QRect> before;
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    before.insert(child, child->geometry());
  }
  f.window->resize(f.window->size() + grow);
  // The new size reaches the client only after layout runs, so the test waits for it instead of
  // reading it at once.
  QTRY_COMPARE(client->size(), templateSize + grow);
  auto moved = [&](int id, QPoint by, QSize grown) {
    QWidget* control = f.window->Control(id);
    // take removes the control from the snapshot, which keeps it out of the unchanged-geometry
    // loop below.
    return before.take(control).translated(by).adjusted(0, 0, grown.width(), grown.height());
  };
  QCOMPARE(f.window->Control(id::kItemList)->geometry(), moved(id::kItemList, {}, grow));
  QCOMPARE(f.window->Control(id::kOutputName)->geometry(),
           moved(id::kOutputName, {}, {grow.width(), 0}));
  QCOMPARE(f.window->Control(id::kBrowse)->geometry(),
           moved(id::kBrowse, {grow.width(), 0}, QSize(0, 0)));
  for (int id : {id::kGenerate, id::kClear, id::kExit, id::kProgress}) {
    QCOMPARE(f.window->Control(id)->geometry(), moved(id, {0, grow.height()}, QSize(0, 0)));
  }
  const QRect listFrame = f.window->Control(id::kItemList)->geometry();
  int frames = 0;
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    // A group box counts as the list's frame when it contains the list's new geometry; exactly one
    // such frame must exist, and it must grow by the whole window growth.
    if (qobject_cast<QGroupBox*>(it.key()) && it.key()->geometry().contains(listFrame)) {
      QCOMPARE(it.key()->size(), it.value().size() + grow);
      ++frames;
    } else {
      // Any other child, including frames that do not enclose the list, must keep its geometry,
      // and its object name goes into the failure message.
      QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    }
  }
  QCOMPARE(frames, 1);

  // Below the template's size the controls keep it, and the window scrolls.
  f.window->resize(f.window->size() / 2);
  QTRY_VERIFY(f.window->height() < templateSize.height());
  QCOMPARE(client->size(), templateSize);
  auto* scroller = f.window->findChild<QScrollArea*>(QStringLiteral("clientScroller"));
  // Both scroll bars must appear because the half-size window is narrower and shorter than the
  // client.
  QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
  QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
}

// The scrolling round the controls is no stop of its own: Tab goes from
// control to control as before.
void LayoutTest::OnlyControlsTakeTheTabFocus() {
  WindowFixture f;
  QList<QWidget*> controls;
  // Controls are the direct children of each widget named client; anything with tab focus must be
  // one of them or inside one.
  for (QWidget* child : f.window->findChildren<QWidget*>(QStringLiteral("client"))) {
    controls += child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }
  QVERIFY(!controls.isEmpty());
  for (QWidget* widget : f.window->findChildren<QWidget*>()) {
    // Only widgets that are visible within the window and accept tab focus are examined, so hidden
    // scroll bars and click-only widgets do not count.
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(f.window.get())) continue;
    bool inControl = false;
    for (QWidget* control : controls)
      inControl = inControl || control->isAncestorOf(widget) || control == widget;
    QVERIFY2(inControl, widget->metaObject()->className());
  }
}

namespace {

// From the leftmost to the rightmost dark pixel inside `rect` of `image`.
int InkWidth(const QImage& image, const QRect& rect) {
  // left starts past the right edge and right before the left edge, so a rectangle with no dark
  // pixel gives right < left and a width of 0.
  int left = rect.right() + 1, right = rect.left() - 1;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // A pixel counts as ink when all three channels are below 100, which takes in black text on
      // a light background and its dark anti-aliased edge pixels.
      if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right >= left ? right - left + 1 : 0;
}

}  // namespace

void LayoutTest::ItemListColumns() {
  WindowFixture f;
  // Choosing the options mode shows the list as it is under test here. The same click is commented
  // in the label test below as drawing every box enabled.
  f.Click(id::kModeCsvOptions);
  QTableWidget* list = f.List();
  QCOMPARE(list->columnCount(), 7);
  const QStringList titles = {U("項目番号"), U("種類NO"), U("種類名"), U("文字列"),
                              U("データ長"), U("初期値"), U("増分値")};
  // Columns 0, 2 and 3 open with a width; the others start at zero width.
  const bool open[] = {true, false, true, true, false, false, false};
  for (int column = 0; column < 7; ++column) {
    QCOMPARE(list->horizontalHeaderItem(column)->text(), titles[column]);
    QCOMPARE(list->horizontalHeader()->sectionSize(column) > 0, open[column]);
    // A zero-width column is still shown, so the user can drag it wider; a hidden column could not
    // be.
    QVERIFY(!list->isColumnHidden(column));  // closed, not hidden: it can be dragged open
  }
  QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
  QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
  QVERIFY(list->showGrid());

  // Every type name and the widest item number fit their cells uncut.
  f.Type(id::kItemCount, QStringLiteral("17"));
  // Seventeen items, one per type from 0 to 16, then item number 2147483647, the largest int, as
  // the widest number the first column must hold.
  for (int type = 0; type < 17; ++type) f.AddItem(QString::number(type + 1), type);
  f.AddItem(QStringLiteral("2147483647"), 2);
  // Selected rows are drawn with highlight colours, which would change what counts as dark ink in
  // the grab.
  list->clearSelection();
  for (int row = 0; row < list->rowCount(); ++row) {
    // Each row is scrolled into view first, so its cells are inside the viewport image.
    list->scrollTo(list->model()->index(row, 0));
    const QImage shown = list->viewport()->grab().toImage();
    for (int column : {0, 2}) {
      const QModelIndex index = list->model()->index(row, column);
      const QString text = index.data().toString();
      // The same text drawn freely, in the list's font: a cut text ends sooner
      // ("…") or differs in width.
      QImage free(list->fontMetrics().horizontalAdvance(text) * 2, list->fontMetrics().height(),
                  QImage::Format_RGB32);
      free.fill(Qt::white);
      QPainter painter(&free);
      painter.setFont(list->font());
      painter.setPen(Qt::black);
      painter.drawText(free.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
      painter.end();
      const QRect cell = list->visualRect(index);
      // Equal ink width means the cell shows the whole text; an elided or cut text ends sooner or
      // measures differently.
      QVERIFY2(InkWidth(shown, cell) == InkWidth(free, free.rect()),
               qPrintable(text + QStringLiteral(": %1 px shown, %2 px whole in a column of %3")
                                     .arg(InkWidth(shown, cell))
                                     .arg(InkWidth(free, free.rect()))
                                     .arg(list->columnWidth(column))));
    }
  }
  // The header spans the list, with or without a scroll bar.
  int total = 0;
  for (int column = 0; column < 7; ++column) total += list->horizontalHeader()->sectionSize(column);
  // Summing every section, zero-width ones included, must give the viewport width, so the last
  // open column takes the leftover room whether or not a vertical scroll bar takes some.
  QCOMPARE(total, list->viewport()->width());
}

namespace {

// The lowest row of dark pixels inside `rect` of `image`: the foot of the text.
int InkBottom(const QImage& image, const QRect& rect) {
  // Rows are scanned bottom-up and the first dark pixel found ends the search; -1 means the
  // rectangle holds no ink.
  for (int y = rect.bottom(); y >= rect.top(); --y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100) return y;
    }
  }
  return -1;
}

// Where a widget's text may be, without a combo box's arrow.
QRect TextArea(const QWidget* widget) {
  // Geometry is in the parent's coordinates, so the area only makes sense in an image of the
  // parent widget. The 2 px side and 1 px top and bottom insets keep frame lines out of the
  // search.
  QRect area = widget->geometry().adjusted(2, 1, -2, -1);
  // Only the left two thirds of a combo box are searched, so the drop-down arrow's dark pixels are
  // not taken for text.
  if (qobject_cast<const QComboBox*>(widget)) area.setWidth(area.width() * 2 / 3);
  return area;
}

QLabel* StaticText(const WindowFixture& f, const QString& text) {
  for (QLabel* label : f.window->findChildren<QLabel*>()) {
    // The first label with exactly this text is returned; nullptr when none matches.
    if (label->text() == text) return label;
  }
  return nullptr;
}

void ShowProbe(QWidget* widget, const QString& probe) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(probe);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(probe);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // An editable combo shows the probe as its edit text; a fixed one gets the probe as a new last
    // item, which is then selected so it is drawn.
    if (combo->isEditable()) {
      combo->setEditText(probe);
    } else {
      combo->addItem(probe);
      combo->setCurrentIndex(combo->count() - 1);
    }
  }
}

}  // namespace

// Each label and the box it names show the same glyph; where the glyph's foot
// lands, in pixels of the rendered window, is where the text's baseline is.
void LayoutTest::LabelsShareTheLineOfTheirControls() {
  WindowFixture f;
  f.Click(id::kModeCsvOptions);  // every box drawn enabled, in black
  QLabel* records = StaticText(f, U("レコード数"));
  QLabel* size = StaticText(f, U("ファイルサイズ（推定）"));
  QLabel* name = StaticText(f, U("ファイル名"));
  QLabel* type = StaticText(f, U("データの種類"));
  QVERIFY(records && size && name && type);
  struct Pair {
    const char* what;
    QWidget* label;
    QWidget* control;  // beside the label; nullptr: the first label of its row
    bool stringType;   // the string box and its label show only for that type
  };
  const Pair pairs[] = {
      {"項目数 with レコード数", f.window->Control(id::kItemCountLabel), records, false},
      {"ファイルサイズ with レコード数", size, records, false},
      {"ファイル名", name, f.window->Control(id::kOutputName), false},
      {"項目番号", f.window->Control(id::kItemNoLabel), f.window->Control(id::kItemNo), false},
      {"データの種類", type, f.window->Control(id::kDataType), false},
      {"データ長", f.window->Control(id::kDataLenLabel), f.window->Control(id::kDataLen), false},
      {"初期値", f.window->Control(id::kInitValueLabel), f.window->Control(id::kInitValue), false},
      {"増分値", f.window->Control(id::kIncrementLabel), f.window->Control(id::kIncrement), false},
      {"文字列", f.window->Control(id::kStringLabel), f.window->Control(id::kString), true},
  };
  const QString probe = U("田");
  for (const Pair& pair : pairs) {
    // The string type is chosen before the string pair is probed.
    if (pair.stringType) f.ChooseType(10);
    // Label and control must show the same glyph so their feet can be compared; widget types
    // ShowProbe does not handle keep their own text.
    ShowProbe(pair.label, probe);
    ShowProbe(pair.control, probe);
  }
  // The grab is of the labels' parent because TextArea returns rectangles in that parent's
  // coordinates.
  QWidget* client = records->parentWidget();
  // Type 0 shows the ordinary boxes and type 10 the string box, so each pass checks only the pairs
  // visible under its type.
  for (const bool stringType : {false, true}) {
    f.ChooseType(stringType ? 10 : 0);
    const QImage image = client->grab().toImage();
    for (const Pair& pair : pairs) {
      if (pair.stringType != stringType) continue;
      const int labelFoot = InkBottom(image, TextArea(pair.label));
      const int controlFoot = InkBottom(image, TextArea(pair.control));
      QVERIFY2(labelFoot >= 0 && controlFoot >= 0, pair.what);
      // Feet within 1 px count as the same baseline, allowing for rounding in the two widgets' own
      // text placement.
      QVERIFY2(std::abs(labelFoot - controlFoot) <= 1,
               qPrintable(QStringLiteral("%1: label at %2, its control at %3")
                              .arg(U(pair.what))
                              .arg(labelFoot)
                              .arg(controlFoot)));
    }
  }
}

void LayoutTest::AccessibleNamesFollowTheLabels() {
  WindowFixture f;
  auto name = [&](int id) {
    // Most controls expose their name through their accessibility interface; the combo boxes below
    // are read through accessibleName instead.
    return QAccessible::queryAccessibleInterface(f.window->Control(id))->text(QAccessible::Name);
  };
  QCOMPARE(name(id::kRecordCount), U("レコード数"));
  QCOMPARE(name(id::kItemCount), U("項目数"));
  QCOMPARE(name(id::kOutputName), U("ファイル名"));
  QCOMPARE(name(id::kSizeEstimate), U("ファイルサイズ（推定）"));
  // Combo boxes carry the name too; on Linux their accessible name is their
  // value, and the label reaches assistive technology as a relation.
  QCOMPARE(f.window->Control(id::kDataType)->accessibleName(), U("データの種類"));
  QCOMPARE(f.window->Control(id::kItemNo)->accessibleName(), U("項目番号"));
  bool labelled = false;
  const auto relations = QAccessible::queryAccessibleInterface(f.window->Control(id::kDataType))
                             ->relations(QAccessible::Label);
  for (const auto& relation : relations) {
    // Any one Label relation whose name is the label text is enough.
    labelled = labelled || relation.first->text(QAccessible::Name) == U("データの種類");
  }
  QVERIFY(labelled);
  QCOMPARE(name(id::kString), U("文字列（100バイトまで）"));
  QCOMPARE(name(id::kDataLen), U("データ長"));
  QCOMPARE(name(id::kInitValue), U("初期値"));
  QCOMPARE(name(id::kIncrement), U("増分値"));
  QCOMPARE(name(id::kGenerate), U("データ作成"));
  QCOMPARE(name(id::kFormatCsv), U("ＣＳＶ形式"));
  QCOMPARE(name(id::kModeCsvEasy), U("オプション無し　（お手軽モード）"));
  QCOMPARE(name(id::kNoQuotes), U("ダブルクォート無し"));
  QVERIFY(!name(id::kItemList).isEmpty());
  QVERIFY(!name(id::kProgress).isEmpty());

  // Switching to the text format renames the item-count control, and the accessible name must
  // follow the new label text.
  f.Click(id::kFormatText);
  QCOMPARE(name(id::kItemCount), U("文字数"));
  f.Click(id::kModeTextItems);
  QCOMPARE(name(id::kItemCount), U("アイテム数"));
  QCOMPARE(f.window->Control(id::kItemNo)->accessibleName(), U("アイテム番号"));
}

void LayoutTest::AboutBoxFromItsTemplate() {
  CAboutDlg about(nullptr);
  QCOMPARE(about.windowTitle(), U("バージョン情報 ロウスミス"));
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    // Labels showing a pixmap are the icon; only text labels are collected, and each must be wide
    // enough for its own text.
    if (label->pixmap().isNull()) {
      texts.append(label->text());
      QVERIFY(label->width() >= NeededSize(label, {label->text()}).width());
    }
  }
  QVERIFY(texts.contains(U("ロウスミス Version 2.4")));
  // The program's name here, not a Windows file name.
  QVERIFY(texts.contains(QStringLiteral("rowsmith")));
  QVERIFY(texts.filter(QStringLiteral(".exe"), Qt::CaseInsensitive).isEmpty());
  // Exactly three text labels, so no extra text is shown beyond the ones checked.
  QCOMPARE(texts.size(), 3);
  auto* ok = about.findChild<QPushButton*>();
  QCOMPARE(ok->text(), QStringLiteral("OK"));
  QVERIFY(ok->isDefault());
  about.show();
  // The dialog must be exposed before the click, or the mouse event would not reach the button.
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QTest::mouseClick(ok, Qt::LeftButton);
  QCOMPARE(about.result(), int(QDialog::Accepted));
}

// Creates the application object that the widgets need and runs every private slot of LayoutTest
// as a test.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
