#pragma once

// The program is a window program on Windows, which starts without a console:
// the command line's output and the start errors would go nowhere. Hands
// standard output and error to the console of the shell that started the
// program, where they are not already redirected to a file or a pipe. Call it
// before anything is printed. Elsewhere the streams are already the
// terminal's, and it does nothing.
void useParentConsole();
