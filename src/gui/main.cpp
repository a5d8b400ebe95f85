#include "gui/app/Application.h"

int main(int argc, char** argv) { return seldora::gui::RunApplication(argc, argv); }
