/* Reports version 4,0,3,17, packed with one byte per part. */
__declspec(dllexport) unsigned long GetResDllVersion(void) { return 0x04000311; }
