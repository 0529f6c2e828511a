#include "platform/application.h"
#include "ui/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::setUpDesktop();
    TForm1 form;
    form.show();
    form.activateWindow();
    return application.exec();
}
