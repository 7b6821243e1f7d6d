"""Harness for the end-to-end tests of the real Windows program under Wine on a virtual X screen."""
