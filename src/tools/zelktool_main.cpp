/*
 * Program entry point: all work goes to runZelkTool.
 */
#include "tools/commands.h"

int main(int argc, char** argv) { return runZelkTool(argc, argv); }
