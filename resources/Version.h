// resources/Version.h
// The system's version, in one place: the programs' version records and the
// release's name (Vocaro-MAJOR.MINOR.PATCH.BUILD) are made from these numbers.
// The installer's manifest repeats it; the release test holds the two equal.
// A build for the upgrade tests gives the four numbers of another version on
// the compilers' command lines (the cache variable VOCARO_VERSION_OVERRIDE).
#ifndef VOCARO_VERSION_H
#define VOCARO_VERSION_H

#ifndef VOCARO_VERSION_MAJOR
#define VOCARO_VERSION_MAJOR 1
#define VOCARO_VERSION_MINOR 0
#define VOCARO_VERSION_PATCH 5
#define VOCARO_VERSION_BUILD 305
#endif

// For FILEVERSION and PRODUCTVERSION: 1, 0, 5, 305
#define VOCARO_VERSION_NUMBERS \
  VOCARO_VERSION_MAJOR, VOCARO_VERSION_MINOR, VOCARO_VERSION_PATCH, VOCARO_VERSION_BUILD

#define VOCARO_VERSION_STRING_(...) #__VA_ARGS__
#define VOCARO_VERSION_STRING(...) VOCARO_VERSION_STRING_(__VA_ARGS__)
#define VOCARO_VERSION_DOTTED_(a, b, c, d) VOCARO_VERSION_STRING(a.b.c.d)
#define VOCARO_VERSION_DOTTED(...) VOCARO_VERSION_DOTTED_(__VA_ARGS__)

// The texts of the version records: "1.0.5.305" and "1, 0, 5, 305".
#define VOCARO_VERSION_TEXT VOCARO_VERSION_DOTTED(VOCARO_VERSION_NUMBERS)
#define VOCARO_VERSION_LIST_TEXT VOCARO_VERSION_STRING(VOCARO_VERSION_NUMBERS)

// The publisher, as the driver package's provider and the certificate name it.
#define VOCARO_COMPANY_TEXT "orvan"

#endif
