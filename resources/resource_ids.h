#pragma once
// Resource identifiers shared by the resource script and the program.
#define IDI_APP 101
#define IDR_EMBEDDED_FONT 110
#define IDI_PAGE_FIRST 600  // 600 + 2 * page, plus 1 for the dark variant
