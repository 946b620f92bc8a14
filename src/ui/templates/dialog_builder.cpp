/*
 * Builds Qt widgets from a dialog template and places them in pixels. BuildControls makes one
 * widget per control in template order, records it by id and in order, and links labels to their
 * controls. LayOutControls then measures each control's texts, lets FitBaseUnits choose base units
 * large enough for them, and turns every dialog-unit rectangle into pixels before fixing the
 * client's size. Both loops index built.inOrder and dialog.controls together, so the two must stay
 * aligned.
 */
#include "ui/templates/dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace rowsmith {
namespace {

// The size Windows gives a static icon control, whatever the template says.
constexpr int kIconPixels = 32;

QWidget* CreateButtonLike(const ControlTemplate& control, QWidget* client) {
  if (control.kind == "check") return new QCheckBox(control.text, client);
  // A radio marked pushlike becomes a checkable push button. Other radios are not auto-exclusive,
  // so checking one does not clear the rest by itself.
  if (control.kind == "radio" && !control.Has("pushlike")) {
    auto* radio = new QRadioButton(control.text, client);
    radio->setAutoExclusive(false);
    return radio;
  }
  auto* button = new QPushButton(control.text, client);
  if (control.kind == "radio") {
    button->setCheckable(true);
  } else {
    // As in a Windows dialog, Enter presses the push button that has the focus.
    button->setAutoDefault(true);
    // Only a button marked "default" answers Enter when no push button has the focus.
    button->setDefault(control.Has("default"));
  }
  return button;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* client) {
  auto* edit = new QLineEdit(control.text, client);
  edit->setReadOnly(control.Has("readonly"));
  if (!control.Has("border")) {
    // A borderless read-only box serves as a label: whatever is behind it shows through.
    edit->setFrame(false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
  }
  Qt::Alignment alignment = Qt::AlignLeft;
  // When both flags are present, right wins over center.
  if (control.Has("center")) alignment = Qt::AlignHCenter;
  if (control.Has("right")) alignment = Qt::AlignRight;
  edit->setAlignment(alignment | Qt::AlignVCenter);
  return edit;
}

QWidget* CreateList(QWidget* client) {
  auto* list = new QTableWidget(client);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One tab stop, as a Windows list view is: Tab leaves the list, not its cells.
  list->setTabKeyNavigation(false);
  list->setShowGrid(true);
  list->setWordWrap(false);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // No row numbers.
  list->verticalHeader()->hide();
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->horizontalHeader()->setHighlightSections(false);
  return list;
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* client) {
  if (control.kind == "radio" || control.kind == "check" || control.kind == "button") {
    return CreateButtonLike(control, client);
  }
  if (control.kind == "edit") return CreateEdit(control, client);
  if (control.kind == "combo") {
    auto* combo = new QComboBox(client);
    combo->setEditable(control.Has("dropdown"));
    // Typed text is not added to the list as an item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
  }
  if (control.kind == "list") return CreateList(client);
  if (control.kind == "progress") {
    auto* progress = new QProgressBar(client);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    return progress;
  }
  if (control.kind == "group") return new QGroupBox(control.text, client);
  // Any kind not matched above becomes a label. Plain text keeps a template text from being read
  // as rich text.
  auto* label = new QLabel(control.text, client);  // static and icon
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
  if (control.kind == "static" || control.kind == "icon" || control.kind == "group" ||
      control.kind == "progress") {
    return Qt::NoFocus;
  }
  // Windows reaches radio buttons with the arrow keys from the controls of their
  // group; Qt has no such walk, so Tab reaches them (and the arrows move between
  // them), or the format and mode could not be chosen from the keyboard.
  if (control.kind == "radio") return Qt::StrongFocus;
  // Other controls are reached by Tab only when marked "tabstop"; otherwise only a click focuses
  // them.
  return control.Has("tabstop") ? Qt::StrongFocus : Qt::ClickFocus;
}

int TextWidth(const QFontMetrics& metrics, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

}  // namespace

BuiltDialog BuildControls(const DialogTemplate& dialog, QWidget* client) {
  BuiltDialog built;
  QVector<QWidget*> frames;
  for (const ControlTemplate& control : dialog.controls) {
    QWidget* widget = CreateControl(control, client);
    widget->setFocusPolicy(FocusPolicyOf(control));
    if (control.id != kNoControlId) {
      // For example, id 1001 is named "c1001".
      widget->setObjectName(QStringLiteral("c%1").arg(control.id));
      built.byId.insert(control.id, widget);
    }
    if (control.kind == "group") frames.append(widget);
    built.inOrder.append(widget);
  }
  // Frames are drawn behind the controls they enclose and must not take their clicks.
  for (QWidget* frame : frames) frame->lower();
  // A static text names its control to assistive technology.
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(built.inOrder[i]);
    if (!label || dialog.controls[i].labelFor == kNoControlId) continue;
    // QHash::value gives nullptr for an unknown id, which leaves the label without a buddy.
    label->setBuddy(built.byId.value(dialog.controls[i].labelFor));
  }
  return built;
}

QStringList TextsOf(const QWidget* control, const ControlTemplate& controlTemplate,
                    const QStringList& otherTexts) {
  // Texts the control may show later come first, then the template text and any combo items, so
  // the measure fits the widest of them.
  QStringList texts = otherTexts;
  if (!controlTemplate.text.isEmpty()) texts.append(controlTemplate.text);
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  }
  return texts;
}

QSize NeededSize(const QWidget* control, const QStringList& texts) {
  // A control with no text needs nothing, which gives zero width and height.
  if (texts.isEmpty()) return {};
  const QFontMetrics metrics = control->fontMetrics();
  const QSize content(TextWidth(metrics, texts), metrics.height());
  const QStyle* style = control->style();
  const bool radio = qobject_cast<const QRadioButton*>(control) != nullptr;
  if (radio || qobject_cast<const QCheckBox*>(control)) {
    QStyleOptionButton option;
    option.initFrom(control);
    return style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option,
                                   content, control);
  }
  if (qobject_cast<const QPushButton*>(control)) {
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    // Frame and button margin on both sides; only the frame above and below.
    return content + QSize(2 * (frame + margin), 2 * frame);
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    // QLineEdit keeps two pixels of margin on each side and one above and below.
    const int frame =
        edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins text = edit->textMargins();
    return content + QSize(2 * frame + 4 + text.left() + text.right(),
                           2 * frame + 2 + text.top() + text.bottom());
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // Only the width counts; the combo's height is left to the font.
    return {style->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width(), 0};
  }
  return content;  // labels
}

BaseUnits LayOutControls(const DialogTemplate& dialog, const BuiltDialog& built, QWidget* client,
                         const QHash<int, QStringList>& otherTexts) {
  const QFontMetrics metrics = client->fontMetrics();
  // The average width of the 52 letters and the font height give the font's own base units.
  const BaseUnits fontUnits =
      BaseUnitsFromFont(metrics.horizontalAdvance(
                            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                        metrics.height());

  std::vector<ControlNeed> needs;
  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    const QWidget* widget = built.inOrder[i];
    const QSize need = NeededSize(widget, TextsOf(widget, control, otherTexts.value(control.id)));
    // A combo box's template height is its dropped-down list; its own height follows the font.
    const bool ownHeight = qobject_cast<const QComboBox*>(widget) != nullptr;
    // Combos contribute no height need or template height, so their dropdown height never raises
    // the units.
    needs.push_back({control.rect.width(), ownHeight ? 0 : control.rect.height(), need.width(),
                     ownHeight ? 0 : need.height()});
  }
  const BaseUnits units = FitBaseUnits(fontUnits, needs);

  for (qsizetype i = 0; i < dialog.controls.size(); ++i) {
    const QRect& du = dialog.controls[i].rect;
    QWidget* widget = built.inOrder[i];
    const int x = DialogUnitsToPixelsX(du.x(), units);
    const int y = DialogUnitsToPixelsY(du.y(), units);
    const int width = DialogUnitsToPixelsX(du.width(), units);
    const int height = DialogUnitsToPixelsY(du.height(), units);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      const int ownHeight = combo->sizeHint().height();
      combo->setGeometry(x, y, width, ownHeight);
      // The template height beyond the box is given to list lines. For example, 100 pixels with a
      // 24-pixel box and 16-pixel lines gives 4 items, and at least 1.
      combo->setMaxVisibleItems(std::max(1, (height - ownHeight) / metrics.height()));
    } else if (dialog.controls[i].kind == "icon") {
      // Icons get a fixed 32 pixels whatever the template's rectangle says.
      widget->setGeometry(x, y, kIconPixels, kIconPixels);
    } else {
      widget->setGeometry(x, y, width, height);
    }
  }
  // The client is fixed at the template's size in pixels; AnchorControls may later let it grow.
  client->setFixedSize(DialogUnitsToPixelsX(dialog.size.width(), units),
                       DialogUnitsToPixelsY(dialog.size.height(), units));
  return units;
}

}  // namespace rowsmith
