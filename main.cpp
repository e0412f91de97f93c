/*
 * Passes the arguments to Vorlani::run and returns its result as exit code.
 */
#include "Vorlani.h"

int main(int argc, char** argv) { return Vorlani::run(argc, argv); }
