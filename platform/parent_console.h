#pragma once
// A program built as a window program has no console of its own on
// Windows: what it prints for the command line would go nowhere. This
// connects standard output and standard error to the console it was started
// from, unless they already lead somewhere (a file, a pipe). Elsewhere it
// does nothing.
void UseParentConsoleForOutput();
