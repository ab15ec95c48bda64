#include "platform/ui/conventions.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs on Qt's offscreen platform with the plant's Russian
// conventions, whatever the machine it runs on.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::applyPlantConventions();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
