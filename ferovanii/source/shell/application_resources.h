#pragma once

// Registers every resource file of the program (style sheet, icons of each area). The
// screens live in a static library, whose linker drops resource files that no code names;
// this function names them all. Call once after the application object exists.
void initialiseApplicationResources();
