// Holds the export table against the public header at compile time: every
// row names a function that vexa36.h declares with exactly the row's result
// type, parameter types and calling convention.
#include <type_traits>

#include "vexa36.h"

#define VEXA36_EXPORT_ROW(ordinal, family, naming, result, name, params)        \
  static_assert(std::is_same_v<decltype(&::name), result(VEXA36_CALL*) params>, \
                #name " is declared differently in the export table and in vexa36.h");
#include "api/export_table.h"
#undef VEXA36_EXPORT_ROW
