/* cmake/delay-import-end.c
   The null descriptor that ends a program's delay-load import table. dlltool's
   delay-load libraries put their descriptors in sections .text$2; the linker
   sorts the .text$ sections by name, so this .text$3 one follows the last of
   them, and cmake/delay-import.py points the PE header at the table. Aligned
   like the descriptors, so that nothing comes between them. */
__attribute__((section(".text$3"), used, aligned(4)))
const unsigned int vocaro_delay_import_end[8] = {0};
