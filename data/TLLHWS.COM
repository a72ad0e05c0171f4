#!/bin/sh
# TLSTART runs this before every menu and every command, and ignores the result.
# It is yours to change: installing again leaves it alone.
