#include "platform/ui/conventions.h"
#include "platform/ui/guarded_application.h"

int main(int argc, char** argv)
{
    ui::applyPlantConventions();
    ui::GuardedApplication app(argc, argv);
    return 0;
}
