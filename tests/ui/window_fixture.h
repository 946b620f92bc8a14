#pragma once
// One main window on the offscreen platform with a scripted prompt and drive C
// in a temporary directory, and the few gestures the tests make with it.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/cp932.h"
#include "scripted_prompt.h"
#include "ui/main_dialog/control_ids.h"
#include "ui/main_dialog/main_dialog.h"

namespace rowsmith::testing {

inline QString U(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class WindowFixture {
 public:
  WindowFixture()
      : window(std::make_unique<CROWSMITHDlg>(DriveMap(dir.path().toStdString()), &prompt)) {
    // What the window remembers between runs stays with this fixture.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(window->Control(id)); }
  QAbstractButton* Button(int id) const {
    return qobject_cast<QAbstractButton*>(window->Control(id));
  }
  QComboBox* Combo(int id) const { return qobject_cast<QComboBox*>(window->Control(id)); }
  QTableWidget* List() const { return qobject_cast<QTableWidget*>(window->Control(id::kItemList)); }
  QProgressBar* Progress() const {
    return qobject_cast<QProgressBar*>(window->Control(id::kProgress));
  }
  QString Text(int id) const { return Edit(id)->text(); }
  int GenType() const { return window->Settings().setup.genType; }

  void Click(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }

  // Replaces a box's text by typing, as the user would after selecting all.
  void Type(int id, const QString& text) const { TypeInto(Edit(id), text); }
  static void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    TypeText(box, text);
  }
  // Latin characters arrive as key presses; Japanese ones (and anything else
  // beyond ASCII) as the input method commits them.
  static void TypeText(QWidget* box, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
      if (text[i].unicode() < 0x80) {
        QTest::keyClick(box, text[i].toLatin1());
        ++i;
        continue;
      }
      const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
      QInputMethodEvent commit;
      commit.setCommitString(text.mid(i, length));
      QApplication::sendEvent(box, &commit);
      i += length;
    }
  }
  // Makes `window` the active window, as a window manager makes a dialog
  // that opens; the offscreen platform leaves its owner active.
  static void Activate(QWidget* window) {
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
  }

  // Presses a key where the keyboard focus is, as the user does.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
  }
  // Replaces the text of the box that has the focus by typing.
  static void Retype(const QString& text) {
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    TypeText(QApplication::focusWidget(), text);
  }
  // Replaces a box's text by pasting.
  void Paste(int id, const QString& text) const {
    QLineEdit* box = Edit(id);
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    box->paste();
  }
  void TypeItemNo(const QString& text) const { TypeInto(Combo(id::kItemNo)->lineEdit(), text); }

  // Chooses the type box entry at `position` with the keyboard.
  void ChooseType(int position) const {
    QComboBox* types = Combo(id::kDataType);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < position; ++i) QTest::keyClick(types, Qt::Key_Down);
  }

  // Chooses the type box entry of `code` with the keyboard, as a user walks
  // down to it (the separator is passed over).
  void ChooseTypeCode(int code) const {
    QComboBox* types = Combo(id::kDataType);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < types->count() && types->currentData().toInt() != code; ++i) {
      QTest::keyClick(types, Qt::Key_Down);
    }
  }

  // The dialog of kind D the window shows now; nullptr when none is shown.
  template <class D>
  D* ShownDialog() const {
    for (D* dialog : window->findChildren<D*>()) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  }

  void AddItem(const QString& itemNo, int typePosition) const {
    TypeItemNo(itemNo);
    ChooseType(typePosition);
    Click(id::kSetItem);
  }

  // The text of a cell of the item list.
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = List()->item(row, column);
    return item ? item->text() : QString();
  }
  // The selected row of the item list, -1 when none.
  int SelectedRow() const {
    const auto rows = List()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
  }

  QTemporaryDir dir;
  ScriptedPrompt prompt;
  std::unique_ptr<CROWSMITHDlg> window;
};

}  // namespace rowsmith::testing
