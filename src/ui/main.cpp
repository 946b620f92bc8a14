/*
 * The QApplication must exist before InitInstance runs; InitInstance's result becomes the exit
 * status.
 */
#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return rowsmith::CROWSMITHApp().InitInstance();
}
