#pragma once
// The about box, built from dialog template 100.
#include <QDialog>

namespace rowsmith {

class CAboutDlg final : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent);
};

}  // namespace rowsmith
